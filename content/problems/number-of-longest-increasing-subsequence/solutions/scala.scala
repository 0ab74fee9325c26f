object Solution {
  def findNumberOfLIS(nums: Array[Int]): Int = {
    val n = nums.length
    val length = Array.fill(n)(1) // longest increasing selection ending at i
    val count = Array.fill(n)(1) // how many selections of that length end at i (may wrap: only sums are taken)
    for (i <- 0 until n; j <- 0 until i if nums(j) < nums(i)) {
      if (length(j) + 1 > length(i)) {
        length(i) = length(j) + 1
        count(i) = count(j)
      } else if (length(j) + 1 == length(i)) {
        count(i) += count(j) // another second-to-last position
      }
    }
    val longest = length.max
    (0 until n).filter(i => length(i) == longest).map(count).sum
  }
}
