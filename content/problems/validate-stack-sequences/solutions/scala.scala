object Solution {
  def validateStackSequences(pushed: Array[Int], popped: Array[Int]): Boolean = {
    // Immutable list as the pile: the head is the top plate.
    var pile = List.empty[Int]
    var next = 0
    for (value <- pushed) {
      pile = value :: pile
      // A due plate on top must come off now; one push may free several.
      while (pile.nonEmpty && pile.head == popped(next)) {
        pile = pile.tail
        next += 1
      }
    }
    pile.isEmpty
  }
}
