def min_sub_array_len(target, nums)
  n = nums.length
  best = n + 1
  total = 0 # climb of nums[left..right]
  left = 0
  nums.each_with_index do |x, right|
    total += x
    # Shed stages from the left for as long as the run still climbs enough.
    while total >= target
      best = [best, right - left + 1].min
      total -= nums[left]
      left += 1
    end
  end
  best <= n ? best : 0
end
