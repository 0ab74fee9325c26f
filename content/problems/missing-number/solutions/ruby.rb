def missing_number(nums)
  # n has no index of its own, so it starts the XOR; every present number meets itself and cancels.
  nums.each_with_index.reduce(nums.size) { |result, (value, i)| result ^ i ^ value }
end
