def rob(nums)
  return nums[0] if nums.size == 1

  line = lambda do |houses|
    houses.reduce([0, 0]) { |(prev_prev, prev), cash| [prev, [prev, prev_prev + cash].max] }.last
  end
  # house 0 and the last house are neighbours, so one of them is always left out
  [line.call(nums[1..]), line.call(nums[0...-1])].max
end
