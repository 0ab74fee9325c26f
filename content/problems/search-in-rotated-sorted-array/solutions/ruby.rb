def search(nums, target)
  lo = 0
  hi = nums.size - 1
  while lo <= hi
    mid = (lo + hi) / 2
    return mid if nums[mid] == target

    if nums[lo] <= nums[mid]
      # [lo, mid] is sorted: is target inside its range?
      if (nums[lo]...nums[mid]).cover?(target) then hi = mid - 1 else lo = mid + 1 end
    elsif nums[mid] < target && target <= nums[hi]
      # [mid, hi] is sorted and holds the target's range.
      lo = mid + 1
    else
      hi = mid - 1
    end
  end
  -1
end
