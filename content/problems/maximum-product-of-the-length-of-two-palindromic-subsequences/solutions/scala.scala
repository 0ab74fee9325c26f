object Solution {
  def maxProduct(s: String): Int = {
    val n = s.length
    var best = 0
    for (mask <- 1 until (1 << n) - 1) { // the full mask leaves nothing for the second friend
      val (inMask, outside) = (0 until n).partition(i => (mask >> i & 1) == 1)
      val picked = inMask.map(s(_))
      if (picked == picked.reverse) {
        best = math.max(best, picked.length * longestPalindrome(outside.map(s(_))))
      }
    }
    best
  }

  // Longest palindromic subsequence of t: dp(i)(j) covers t(i..j), built from shorter stretches.
  private def longestPalindrome(t: IndexedSeq[Char]): Int = {
    val m = t.length
    val dp = Array.ofDim[Int](m, m)
    for (i <- m - 1 to 0 by -1) {
      dp(i)(i) = 1
      for (j <- i + 1 until m) {
        dp(i)(j) =
          if (t(i) == t(j)) dp(i + 1)(j - 1) + 2 // both ends wrap the middle
          else math.max(dp(i + 1)(j), dp(i)(j - 1))
      }
    }
    dp(0)(m - 1)
  }
}
