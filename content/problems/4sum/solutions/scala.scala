object Solution {
  def fourSum(nums: Array[Int], target: Int): List[List[Int]] = {
    val x = nums.sorted
    val n = x.length
    val groups = scala.collection.mutable.ListBuffer[List[Int]]()
    for (a <- 0 until n - 3 if a == 0 || x(a) != x(a - 1)) { // the same first amount finds the same groups
      for (b <- a + 1 until n - 2 if b == a + 1 || x(b) != x(b - 1)) { // the same second amount is skipped
        var lo = b + 1
        var hi = n - 1
        while (lo < hi) {
          val total = x(a).toLong + x(b) + x(lo) + x(hi) // up to 4 * 10^9: needs 64 bits
          if (total < target) lo += 1
          else if (total > target) hi -= 1
          else {
            groups += List(x(a), x(b), x(lo), x(hi))
            val third = x(lo)
            while (lo < hi && x(lo) == third) lo += 1 // the next group needs a new third amount
            hi -= 1
          }
        }
      }
    }
    groups.toList
  }
}
