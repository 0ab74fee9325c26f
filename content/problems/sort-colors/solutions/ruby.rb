def sort_colors(nums)
  # [0, low) holds 0s, [low, mid) 1s, [mid, high] is unexplored, (high, n - 1] holds 2s.
  low = 0
  mid = 0
  high = nums.length - 1
  while mid <= high
    case nums[mid]
    when 0
      nums[low], nums[mid] = nums[mid], nums[low]
      low += 1
      mid += 1
    when 1
      mid += 1
    else
      nums[mid], nums[high] = nums[high], nums[mid]
      high -= 1 # the value swapped in from high is still unexplored
    end
  end
  nil
end
