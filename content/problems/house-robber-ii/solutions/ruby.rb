def rob(nums)
  return nums[0] if nums.size == 1

  # best haul over the houses whose indices lie in the range, walked without copying nums
  line = lambda do |indices|
    indices.reduce([0, 0]) { |(prev_prev, prev), i| [prev, [prev, prev_prev + nums[i]].max] }.last
  end
  # house 0 and the last house are neighbours, so one of them is always left out
  [line.call(1...nums.size), line.call(0...nums.size - 1)].max
end
