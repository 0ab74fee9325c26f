object Solution {
  def reorganizeString(s: String): String = {
    val n = s.length
    val count = Array.fill(26)(0)
    s.foreach(c => count(c - 'a') += 1)
    val most = count.indices.maxBy(count(_))
    if (count(most) > (n + 1) / 2) return ""
    val row = new Array[Char](n)
    var pos = 0
    // The most frequent letter first, so it never crosses from the even to the odd positions.
    for (c <- most +: count.indices.filter(_ != most); _ <- 0 until count(c)) {
      if (pos >= n) pos = 1
      row(pos) = ('a' + c).toChar
      pos += 2
    }
    new String(row)
  }
}
