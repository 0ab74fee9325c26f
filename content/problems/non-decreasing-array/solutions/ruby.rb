def check_possibility(nums)
  changed = false
  prev = nums[0] # the previous element's value after any repair
  (1...nums.length).each do |i|
    if nums[i] >= prev
      prev = nums[i]
      next
    end
    return false if changed

    changed = true
    # Lowering the previous element keeps values small, if it stays above the one before it;
    # otherwise the current element is raised to prev, and prev stays.
    prev = nums[i] if i < 2 || nums[i - 2] <= nums[i]
  end
  true
end
