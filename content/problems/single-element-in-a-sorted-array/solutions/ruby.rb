def single_non_duplicate(nums)
  # lo and hi stay even; the single value's index is in [lo, hi].
  lo = 0
  hi = nums.length - 1
  while lo < hi
    mid = (lo + hi) / 2
    mid -= 1 if mid.odd? # the start of a pair
    if nums[mid] == nums[mid + 1]
      lo = mid + 2 # pairs still in step: the single value is further right
    else
      hi = mid
    end
  end
  nums[lo]
end
