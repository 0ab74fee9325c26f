def find_peak_element(nums)
  lo = 0
  hi = nums.size - 1
  # A summit of the whole array always lies in [lo, hi].
  while lo < hi
    mid = (lo + hi) / 2
    if nums[mid] < nums[mid + 1]
      lo = mid + 1 # uphill to the right
    else
      hi = mid # downhill to the right: mid may be the summit
    end
  end
  lo
end
