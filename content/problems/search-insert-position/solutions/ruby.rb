def search_insert(nums, target)
  # Left of lo: values < target. From hi on: values >= target.
  lo = 0
  hi = nums.length
  while lo < hi
    mid = (lo + hi) / 2
    if nums[mid] < target
      lo = mid + 1
    else
      hi = mid
    end
  end
  lo
end
