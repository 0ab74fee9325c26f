object Solution {
  def minFlips(s: String): Int = {
    val n = s.length
    var best = n
    var wrong = 0 // window characters of s + s that differ from the stripe "position i holds i % 2"
    for (i <- 0 until 2 * n - 1) {
      val bit = s(i % n) - '0' // t(i) of t = s + s, without building t
      if (bit != i % 2) wrong += 1
      if (i >= n && bit != (i - n) % 2) wrong -= 1 // t(i - n) is the same character, leaving from i - n
      if (i >= n - 1) best = best min wrong min (n - wrong)
    }
    best
  }
}
