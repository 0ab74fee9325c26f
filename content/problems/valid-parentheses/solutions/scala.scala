object Solution {
  def isValid(s: String): Boolean = {
    val opener = Map(')' -> '(', ']' -> '[', '}' -> '{')

    // open holds the brackets still waiting for a partner, the innermost at the head.
    @annotation.tailrec
    def scan(i: Int, open: List[Char]): Boolean =
      if (i == s.length) open.isEmpty
      else opener.get(s(i)) match {
        case None => scan(i + 1, s(i) :: open)
        case Some(want) =>
          open match {
            case top :: rest if top == want => scan(i + 1, rest)
            case _ => false
          }
      }

    scan(0, Nil)
  }
}
