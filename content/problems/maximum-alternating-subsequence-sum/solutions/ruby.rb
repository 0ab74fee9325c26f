def max_alternating_sum(nums)
  # the first card plus every rise between neighbours
  nums[0] + nums.each_cons(2).sum { |prev, cur| cur > prev ? cur - prev : 0 }
end
