object Solution {
  def maximumDetonation(bombs: Array[Array[Int]]): Int = {
    val n = bombs.length
    val reaches = Array.tabulate(n) { a =>
      (0 until n).filter { b =>
        val dx = (bombs(a)(0) - bombs(b)(0)).toLong
        val dy = (bombs(a)(1) - bombs(b)(1)).toLong
        val r = bombs(a)(2).toLong
        a != b && dx * dx + dy * dy <= r * r // up to 2e10: needs Long
      }
    }

    (0 until n).map { start =>
      val exploded = Array.fill(n)(false)
      exploded(start) = true
      var stack = List(start)
      var count = 1
      while (stack.nonEmpty) {
        val a = stack.head
        stack = stack.tail
        for (b <- reaches(a) if !exploded(b)) {
          exploded(b) = true
          count += 1
          stack = b :: stack
        }
      }
      count
    }.max
  }
}
