def three_sum(nums)
  a = nums.sort
  n = a.length
  triplets = []
  (0...n - 2).each do |i|
    break if a[i].positive? # every value from here on is positive
    next if i.positive? && a[i] == a[i - 1] # the same first value finds the same triplets

    lo = i + 1
    hi = n - 1
    while lo < hi
      total = a[i] + a[lo] + a[hi]
      if total.negative?
        lo += 1
      elsif total.positive?
        hi -= 1
      else
        triplets << [a[i], a[lo], a[hi]]
        middle = a[lo]
        lo += 1 while lo < hi && a[lo] == middle # the next triplet needs a new middle value
        hi -= 1
      end
    end
  end
  triplets
end
