object Solution {
  def evalRPN(tokens: Array[String]): Int = {
    // Immutable list as the stack: the head is the newest value.
    val result = tokens.foldLeft(List.empty[Int]) { (stack, token) =>
      (token, stack) match {
        // right was produced last, so it is the head
        case ("+", right :: left :: rest) => (left + right) :: rest
        case ("-", right :: left :: rest) => (left - right) :: rest
        case ("*", right :: left :: rest) => (left * right) :: rest
        case ("/", right :: left :: rest) => (left / right) :: rest // Int division cuts toward zero
        case (number, _) => number.toInt :: stack
      }
    }
    result.head
  }
}
