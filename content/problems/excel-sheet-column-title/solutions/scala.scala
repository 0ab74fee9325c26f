object Solution {
  def convertToTitle(columnNumber: Int): String = {
    val title = new StringBuilder
    var n = columnNumber
    while (n > 0) {
      n -= 1 // letters stand for 1..26; make this digit 0..25
      title += ('A' + n % 26).toChar
      n /= 26
    }
    title.reverse.toString
  }
}
