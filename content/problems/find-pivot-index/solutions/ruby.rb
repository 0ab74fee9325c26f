def pivot_index(nums)
  total = nums.sum
  left = 0
  nums.each_with_index do |x, i|
    # The right side is what the total leaves after the left side and the pivot itself.
    return i if left == total - left - x

    left += x
  end
  -1
end
