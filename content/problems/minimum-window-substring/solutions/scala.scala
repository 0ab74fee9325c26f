object Solution {
  def minWindow(s: String, t: String): String = {
    val need = new Array[Int](128) // goes negative for surplus copies inside the window
    t.foreach(c => need(c) += 1)
    var missing = t.length // letters of t the window does not cover yet
    var bestStart = 0
    var bestLen = s.length + 1
    var left = 0
    for (right <- s.indices) {
      if (need(s(right)) > 0) missing -= 1
      need(s(right)) -= 1
      while (missing == 0) {
        if (right - left + 1 < bestLen) {
          bestStart = left
          bestLen = right - left + 1
        }
        need(s(left)) += 1
        if (need(s(left)) > 0) missing += 1 // that copy was needed
        left += 1
      }
    }
    if (bestLen > s.length) "" else s.substring(bestStart, bestStart + bestLen)
  }
}
