object Solution {
  def findMedianSortedArrays(nums1: Array[Int], nums2: Array[Int]): Double = {
    if (nums1.length > nums2.length) return findMedianSortedArrays(nums2, nums1) // search the shorter one
    val m = nums1.length
    val n = nums2.length
    val half = (m + n + 1) / 2 // the left part's size; it holds the extra value of an odd total
    var lo = 0
    var hi = m
    while (true) {
      val i = (lo + hi) / 2 // values of nums1 on the left
      val j = half - i // values of nums2 on the left
      // Values are within 10^6, so the Int limits stand for minus and plus infinity.
      val aLeft = if (i > 0) nums1(i - 1) else Int.MinValue
      val aRight = if (i < m) nums1(i) else Int.MaxValue
      val bLeft = if (j > 0) nums2(j - 1) else Int.MinValue
      val bRight = if (j < n) nums2(j) else Int.MaxValue
      if (aLeft > bRight) hi = i - 1 // too many values of nums1 on the left
      else if (bLeft > aRight) lo = i + 1 // too few values of nums1 on the left
      else {
        val leftMax = math.max(aLeft, bLeft)
        if ((m + n) % 2 == 1) return leftMax.toDouble
        return (leftMax + math.min(aRight, bRight)) / 2.0
      }
    }
    throw new IllegalStateException("a right cut always exists")
  }
}
