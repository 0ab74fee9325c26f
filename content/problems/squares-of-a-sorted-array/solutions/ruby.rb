def sorted_squares(nums)
  result = Array.new(nums.length)
  left = 0
  right = nums.length - 1
  # The largest remaining square is at one of the two ends.
  (nums.length - 1).downto(0) do |pos|
    if nums[left].abs > nums[right].abs
      result[pos] = nums[left]**2
      left += 1
    else
      result[pos] = nums[right]**2
      right -= 1
    end
  end
  result
end
