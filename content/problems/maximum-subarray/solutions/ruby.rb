def max_sub_array(nums)
  best = current = nums[0]
  nums.drop(1).each do |x|
    # a negative total so far only lowers x, so start afresh at x
    current = [x, current + x].max
    best = current if current > best
  end
  best
end
