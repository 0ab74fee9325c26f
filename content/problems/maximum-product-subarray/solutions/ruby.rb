def max_product(nums)
  high = low = best = nums[0] # extreme products of a run ending here
  nums.drop(1).each do |x|
    low, high = [x, x * high, x * low].minmax # a negative x swaps the roles of high and low
    best = high if high > best
  end
  best
end
