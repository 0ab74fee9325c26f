def find_min(nums)
  last = nums[-1]
  # Values of the first run are above the last element, values of the second run are not,
  # so the first index with nums[i] <= last starts the second run: the minimum.
  i = (0...nums.size).bsearch { |k| nums[k] <= last }
  nums[i]
end
