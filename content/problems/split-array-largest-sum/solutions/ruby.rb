def split_array(nums, k)
  days_needed = lambda do |limit|
    days = 1
    total = 0
    nums.each do |x|
      if total + x > limit # x opens the next day
        days += 1
        total = 0
      end
      total += x
    end
    days
  end
  # A larger limit never needs more days, so bsearch finds the first limit that fits.
  (nums.max..nums.sum).bsearch { |limit| days_needed.call(limit) <= k }
end
