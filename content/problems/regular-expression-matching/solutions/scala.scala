object Solution {
  def isMatch(s: String, p: String): Boolean = {
    val m = s.length
    val n = p.length
    // matched(i)(j): p(j..) matches all of s(i..)
    val matched = Array.ofDim[Boolean](m + 1, n + 1)
    matched(m)(n) = true
    for (i <- m to 0 by -1; j <- n - 1 to 0 by -1) {
      val first = i < m && (p(j) == s(i) || p(j) == '.')
      matched(i)(j) =
        if (j + 1 < n && p(j + 1) == '*') matched(i)(j + 2) || (first && matched(i + 1)(j)) // none, or swallow s(i)
        else first && matched(i + 1)(j + 1)
    }
    matched(0)(0)
  }
}
