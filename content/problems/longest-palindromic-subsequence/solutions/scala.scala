object Solution {
  def longestPalindromeSubseq(s: String): Int = {
    val n = s.length
    var below = new Array[Int](n) // answers for ranges starting at i + 1
    var current = new Array[Int](n)
    for (i <- n - 1 to 0 by -1) {
      current(i) = 1 // a single letter
      for (j <- i + 1 until n) {
        current(j) =
          if (s(i) == s(j)) below(j - 1) + 2 // equal ends wrap the best palindrome inside
          else math.max(below(j), current(j - 1)) // drop one end
      }
      val t = below; below = current; current = t
    }
    below(n - 1)
  }
}
