def can_partition_k_subsets(nums, k)
  total = nums.sum
  return false unless (total % k).zero?

  target = total / k
  return false if nums.max > target

  n = nums.length
  full = (1 << n) - 1
  memo = {}

  # open_sum is forced by mask: the used cards' sum modulo target.
  solve = lambda do |mask, open_sum|
    return true if mask == full
    return memo[mask] if memo.key?(mask)

    memo[mask] = nums.each_index.any? { |i|
      mask[i].zero? && open_sum + nums[i] <= target &&
        solve.call(mask | (1 << i), (open_sum + nums[i]) % target)
    }
  end

  solve.call(0, 0)
end
