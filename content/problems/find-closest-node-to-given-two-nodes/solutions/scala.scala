object Solution {
  def closestMeetingNode(edges: Array[Int], node1: Int, node2: Int): Int = {
    val n = edges.length
    val seen1 = new Array[Boolean](n)
    val seen2 = new Array[Boolean](n)
    // Moves one friend along; -1 once they hit a dead end or come back to a junction of their own walk.
    def step(node: Int, seen: Array[Boolean]): Int =
      if (node == -1) -1
      else {
        val next = edges(node)
        if (next != -1 && seen(next)) -1 else next
      }
    var a = node1
    var b = node2
    while (a != -1 || b != -1) {
      if (a != -1) seen1(a) = true
      if (b != -1) seen2(b) = true
      // Only the two current junctions can have a larger walk of exactly this many steps.
      val found = List(a, b).filter(x => x != -1 && seen1(x) && seen2(x))
      if (found.nonEmpty) return found.min
      a = step(a, seen1)
      b = step(b, seen2)
    }
    -1
  }
}
