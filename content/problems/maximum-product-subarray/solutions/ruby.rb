def max_product(nums)
  high = low = best = nums[0] # extreme products of a run ending here
  (1...nums.size).each do |i| # indices, so no copy of the array is made
    x = nums[i]
    low, high = [x, x * high, x * low].minmax # a negative x swaps the roles of high and low
    best = high if high > best
  end
  best
end
