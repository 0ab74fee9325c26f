def merge(nums1, m, nums2, n)
  i = m - 1
  j = n - 1
  # write == i + j + 1, so while nums2 has values the write lands beyond nums1[i].
  (m + n - 1).downto(0) do |write|
    break if j.negative?

    if i >= 0 && nums1[i] > nums2[j]
      nums1[write] = nums1[i]
      i -= 1
    else
      nums1[write] = nums2[j]
      j -= 1
    end
  end
  nil
end
