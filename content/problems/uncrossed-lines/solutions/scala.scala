object Solution {
  def maxUncrossedLines(nums1: Array[Int], nums2: Array[Int]): Int = {
    val (longer, shorter) = if (nums1.length >= nums2.length) (nums1, nums2) else (nums2, nums1)
    val row = new Array[Int](shorter.length + 1) // row(j): best for the pegs seen so far against shorter.take(j)
    for (a <- longer) {
      var diagonal = 0 // the previous row's entry at j - 1
      for (j <- 1 to shorter.length) {
        val above = row(j)
        row(j) = if (a == shorter(j - 1)) diagonal + 1 else math.max(above, row(j - 1))
        diagonal = above
      }
    }
    row(shorter.length)
  }
}
