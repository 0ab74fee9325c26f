object Solution {
  def maxSumMinProduct(nums: Array[Int]): Int = {
    val n = nums.length
    val prefix = nums.scanLeft(0L)(_ + _)
    val left = Array.fill(n)(-1) // nearest day to the left with fewer points
    val right = Array.fill(n)(n) // nearest day to the right with fewer points
    val stack = scala.collection.mutable.ArrayBuffer[Int]()
    for (i <- 0 until n) {
      while (stack.nonEmpty && nums(stack.last) >= nums(i)) stack.remove(stack.length - 1)
      if (stack.nonEmpty) left(i) = stack.last
      stack += i
    }
    stack.clear()
    for (i <- n - 1 to 0 by -1) {
      while (stack.nonEmpty && nums(stack.last) >= nums(i)) stack.remove(stack.length - 1)
      if (stack.nonEmpty) right(i) = stack.last
      stack += i
    }
    var best = 0L // read as unsigned: a score can pass Long.MaxValue
    for (i <- 0 until n) {
      val score = nums(i) * (prefix(right(i)) - prefix(left(i) + 1))
      if (java.lang.Long.compareUnsigned(score, best) > 0) best = score
    }
    java.lang.Long.remainderUnsigned(best, 1000000007L).toInt
  }
}
