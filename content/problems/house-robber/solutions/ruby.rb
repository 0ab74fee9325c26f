def rob(nums)
  # [best without the latest house, best with it available]
  nums.reduce([0, 0]) { |(prev_prev, prev), cash| [prev, [prev, prev_prev + cash].max] }.last
end
