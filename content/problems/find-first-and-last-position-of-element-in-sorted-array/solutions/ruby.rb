def search_range(nums, target)
  # bsearch_index finds the first index for which the block turns true.
  start = nums.bsearch_index { |v| v >= target }
  return [-1, -1] if start.nil? || nums[start] != target

  # The run ends just before the first value above target, or at the last index.
  after = nums.bsearch_index { |v| v > target } || nums.size
  [start, after - 1]
end
