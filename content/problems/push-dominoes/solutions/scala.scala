object Solution {
  def pushDominoes(dominoes: String): String = {
    // A virtual L before the line and R after it push nothing into it.
    val line = "L" + dominoes + "R"
    val result = new StringBuilder(dominoes.length)
    var left = 0
    for (right <- 1 until line.length if line(right) != '.') {
      val (a, b) = (line(left), line(right))
      val gap = right - left - 1
      if (left > 0) result += a
      if (a == b) result ++= a.toString * gap // both ends fall the same way
      else if (a == 'L') result ++= "." * gap // L ... R: both ends fall away
      else result ++= "R" * (gap / 2) + "." * (gap % 2) + "L" * (gap / 2) // R ... L: they meet in the middle
      left = right
    }
    result.toString
  }
}
