object Solution {
  def convert(s: String, numRows: Int): String = {
    if (numRows == 1) return s
    val n = s.length
    val cycle = 2 * (numRows - 1)
    val out = new StringBuilder(n)
    for (r <- 0 until numRows; j <- 0 until (n - r) by cycle) {
      out.append(s.charAt(j + r))
      // middle rows also get one character on the way back up
      if (r > 0 && r < numRows - 1 && j + cycle - r < n) out.append(s.charAt(j + cycle - r))
    }
    out.toString
  }
}
