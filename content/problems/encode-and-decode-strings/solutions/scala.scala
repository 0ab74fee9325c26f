object Solution {
  // Each string is written as its length, a '#', then its characters: "5#hello".
  def encode(strs: List[String]): String = strs.map(s => s"${s.length}#$s").mkString

  def decode(s: String): List[String] = {
    val result = List.newBuilder[String]
    var i = 0
    while (i < s.length) {
      val j = s.indexOf('#', i) // the first '#' after i ends the length, whatever the string holds
      val length = s.substring(i, j).toInt
      result += s.substring(j + 1, j + 1 + length)
      i = j + 1 + length
    }
    result.result()
  }
}
