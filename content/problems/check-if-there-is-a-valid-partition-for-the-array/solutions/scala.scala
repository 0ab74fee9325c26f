object Solution {
  def validPartition(nums: Array[Int]): Boolean = {
    // ok for the prefixes of length i-3, i-2, i-1 (negative lengths are impossible)
    var p3 = false
    var p2 = false
    var p1 = true
    for (i <- nums.indices) {
      val x = nums(i)
      var cur = p2 && i >= 1 && nums(i - 1) == x
      if (!cur && p3 && i >= 2) {
        val c = nums(i - 2)
        val a = nums(i - 1)
        cur = (c == a && a == x) || (c + 1 == a && a + 1 == x)
      }
      p3 = p2
      p2 = p1
      p1 = cur
    }
    p1
  }
}
