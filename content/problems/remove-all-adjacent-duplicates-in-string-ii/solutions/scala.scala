object Solution {
  def removeDuplicates(s: String, k: Int): String = {
    // The runs still standing, as parallel stacks of characters and lengths.
    val chars = new Array[Char](s.length)
    val lengths = new Array[Int](s.length)
    var top = 0
    for (ch <- s) {
      if (top > 0 && chars(top - 1) == ch) {
        lengths(top - 1) += 1
        if (lengths(top - 1) == k) top -= 1 // the run below is the top again, with its length intact
      } else {
        chars(top) = ch
        lengths(top) = 1
        top += 1
      }
    }
    val result = new StringBuilder
    for (i <- 0 until top) result.append(chars(i).toString * lengths(i))
    result.toString
  }
}
