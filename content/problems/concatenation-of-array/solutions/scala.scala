object Solution {
  def getConcatenation(nums: Array[Int]): Array[Int] = {
    val n = nums.length
    val ans = new Array[Int](2 * n)
    for (i <- 0 until n) {
      // The second copy of nums(i) sits n places after the first.
      ans(i) = nums(i)
      ans(i + n) = nums(i)
    }
    ans
  }
}
