def search(nums, target)
  lo = 0
  hi = nums.size - 1
  while lo <= hi
    mid = (lo + hi) / 2
    return true if nums[mid] == target

    if nums[lo] == nums[mid] && nums[mid] == nums[hi]
      # No side is known to be sorted; the equal ends are not the target either.
      lo += 1
      hi -= 1
    elsif nums[lo] <= nums[mid]
      # [lo, mid] is sorted.
      if nums[lo] <= target && target < nums[mid] then hi = mid - 1 else lo = mid + 1 end
    elsif nums[mid] < target && target <= nums[hi]
      # [mid, hi] is sorted and holds the target's range.
      lo = mid + 1
    else
      hi = mid - 1
    end
  end
  false
end
