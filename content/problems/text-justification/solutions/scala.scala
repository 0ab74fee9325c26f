object Solution {
  def fullJustify(words: Array[String], maxWidth: Int): List[String] = {
    val lines = mutable.ListBuffer.empty[String]
    var i = 0
    while (i < words.length) {
      // Pack: take words while they fit with one space between each two.
      var j = i + 1
      var width = words(i).length
      while (j < words.length && width + 1 + words(j).length <= maxWidth) {
        width += 1 + words(j).length
        j += 1
      }
      val line = words.slice(i, j)
      if (j == words.length || line.length == 1) {
        // Last line or a lone word: single spaces, padded on the right.
        val text = line.mkString(" ")
        lines += text + " " * (maxWidth - text.length)
      } else {
        val gaps = line.length - 1
        val spaces = maxWidth - (width - gaps) // width counted one space per gap
        val even = spaces / gaps
        val extra = spaces % gaps
        val text = new StringBuilder(line(0))
        for (k <- 1 until line.length) {
          // The first `extra` gaps take one more space than the rest.
          text ++= " " * (even + (if (k - 1 < extra) 1 else 0))
          text ++= line(k)
        }
        lines += text.toString
      }
      i = j
    }
    lines.toList
  }
}
