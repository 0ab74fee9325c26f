object Solution {
  def isInterleave(s1: String, s2: String, s3: String): Boolean = {
    val m = s1.length
    val n = s2.length
    if (m + n != s3.length) return false
    val ok = Array.fill(n + 1)(false)
    for (i <- 0 to m; j <- 0 to n) {
      if (i == 0 && j == 0) ok(0) = true
      else {
        val c = s3(i + j - 1)
        // ok(j) still holds row i - 1; ok(j - 1) is already row i
        ok(j) = (i > 0 && ok(j) && s1(i - 1) == c) || (j > 0 && ok(j - 1) && s2(j - 1) == c)
      }
    }
    ok(n)
  }
}
