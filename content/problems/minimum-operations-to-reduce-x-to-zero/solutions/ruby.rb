def min_operations(nums, x)
  # The coins left behind form one block summing to total - x: make it as long as possible.
  keep = nums.sum - x
  return -1 if keep.negative?

  longest = -1
  window = 0
  left = 0
  nums.each_with_index do |value, right|
    window += value
    while window > keep
      window -= nums[left]
      left += 1
    end
    longest = [longest, right - left + 1].max if window == keep
  end
  longest == -1 ? -1 : nums.length - longest
end
