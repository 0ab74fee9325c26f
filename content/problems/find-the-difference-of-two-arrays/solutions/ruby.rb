def find_difference(nums1, nums2)
  set1 = nums1.to_set
  set2 = nums2.to_set
  # Both differences read the original sets; neither set is changed.
  [(set1 - set2).to_a, (set2 - set1).to_a]
end
