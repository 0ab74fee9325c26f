object Solution {
  def generateParenthesis(n: Int): List[String] = {
    val result = mutable.ArrayBuffer[String]()
    val prefix = new StringBuilder

    def extend(opened: Int, closed: Int): Unit = {
      if (closed == n) {
        result += prefix.toString
      } else {
        if (opened < n) {
          prefix += '('
          extend(opened + 1, closed)
          prefix.setLength(prefix.length - 1)
        }
        if (closed < opened) { // a ')' needs an unmatched '(' before it
          prefix += ')'
          extend(opened, closed + 1)
          prefix.setLength(prefix.length - 1)
        }
      }
    }

    extend(0, 0)
    result.toList
  }
}
