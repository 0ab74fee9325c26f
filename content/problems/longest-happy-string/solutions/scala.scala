object Solution {
  def longestDiverseString(a: Int, b: Int, c: Int): String = {
    val left = mutable.HashMap('a' -> a, 'b' -> b, 'c' -> c)
    val tune = new StringBuilder
    while (true) {
      val ranked = left.keys.toList.sortBy(letter => -left(letter))
      val big = ranked(0)
      val mid = ranked(1)
      val take = math.min(2, left(big))
      tune.append(big.toString * take)
      if (left(mid) == 0) return tune.toString // nothing can separate another pair of big
      left(big) -= take
      // A separator only while big still leads; otherwise mid leads the next round anyway.
      if (left(big) >= left(mid)) {
        tune.append(mid)
        left(mid) -= 1
      }
    }
    tune.toString
  }
}
