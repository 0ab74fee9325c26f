object Solution {
  def restoreIpAddresses(s: String): List[String] = {
    val n = s.length
    val result = mutable.ArrayBuffer[String]()
    val parts = mutable.ArrayBuffer[String]()

    // Pieces of 1 to 3 digits that are valid numbers; a longer one can only be worse once one fails.
    def candidates(start: Int): Seq[String] =
      (1 to 3)
        .takeWhile(length => start + length <= n)
        .map(length => s.substring(start, start + length))
        .takeWhile(piece => (piece.length == 1 || piece(0) != '0') && piece.toInt <= 255)

    def place(start: Int): Unit = {
      val remaining = 4 - parts.length
      val left = n - start
      if (remaining == 0) {
        if (start == n) result += parts.mkString(".")
      } else if (left >= remaining && left <= 3 * remaining) {
        for (piece <- candidates(start)) {
          parts += piece
          place(start + piece.length)
          parts.remove(parts.length - 1)
        }
      }
    }

    place(0)
    result.toList
  }
}
