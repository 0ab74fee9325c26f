object Solution {
  def lengthOfLongestSubstring(s: String): Int = {
    val last = mutable.HashMap[Char, Int]() // character -> index of its latest occurrence
    var left = 0
    var best = 0
    for (right <- s.indices) {
      val ch = s(right)
      last.get(ch) match {
        case Some(seen) if seen >= left => left = seen + 1 // jump just past the copy inside the window
        case _ =>
      }
      last(ch) = right
      best = best max (right - left + 1)
    }
    best
  }
}
