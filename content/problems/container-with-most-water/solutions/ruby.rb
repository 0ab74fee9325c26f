def max_area(height)
  left = 0
  right = height.length - 1
  best = 0
  while left < right
    best = [best, [height[left], height[right]].min * (right - left)].max
    # Every narrower pair with the shorter board holds no more, so drop that board.
    if height[left] <= height[right]
      left += 1
    else
      right -= 1
    end
  end
  best
end
