def trap(height)
  left = 0
  right = height.length - 1
  left_wall = 0
  right_wall = 0
  water = 0
  while left <= right
    left_wall = [left_wall, height[left]].max
    right_wall = [right_wall, height[right]].max
    # The side with the lower known wall is settled: the far side is at least as tall.
    if left_wall <= right_wall
      water += left_wall - height[left]
      left += 1
    else
      water += right_wall - height[right]
      right -= 1
    end
  end
  water
end
