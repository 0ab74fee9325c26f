object Solution {
  def numDistinct(s: String, t: String): Int = {
    val n = t.length
    if (n > s.length) return 0
    // ways(j): ways to spell t.take(j) with the letters of s read so far. Int addition wraps
    // for counts that never reach the answer; the answer itself fits, so it comes out exact.
    val ways = new Array[Int](n + 1)
    ways(0) = 1
    for (c <- s; j <- n to 1 by -1 if t(j - 1) == c) {
      ways(j) += ways(j - 1) // downwards, so ways(j - 1) does not yet include this letter
    }
    ways(n)
  }
}
