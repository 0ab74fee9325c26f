object Solution {
  def decodeString(s: String): String = {
    // The text waiting before each open block, and that block's count.
    val stack = mutable.ArrayBuffer[(StringBuilder, Int)]()
    var current = new StringBuilder
    var count = 0
    for (ch <- s) {
      if (ch.isDigit) count = count * 10 + (ch - '0')
      else if (ch == '[') {
        stack += ((current, count))
        current = new StringBuilder
        count = 0
      } else if (ch == ']') {
        val (before, times) = stack.remove(stack.length - 1)
        val block = current.toString
        for (_ <- 0 until times) before.append(block)
        current = before
      } else current.append(ch)
    }
    current.toString
  }
}
