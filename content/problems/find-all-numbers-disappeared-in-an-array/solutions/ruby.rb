def find_disappeared_numbers(nums)
  # Value v marks itself seen by making the entry at index v - 1 negative.
  nums.each do |x|
    slot = x.abs - 1
    nums[slot] = -nums[slot] if nums[slot].positive?
  end
  missing = []
  nums.each_with_index do |x, i|
    if x.positive?
      missing << i + 1
    else
      nums[i] = -x # undo the mark
    end
  end
  missing
end
