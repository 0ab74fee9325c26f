object Solution {
  def minReorder(n: Int, connections: Array[Array[Int]]): Int = {
    val adj = Array.fill(n)(mutable.ArrayBuffer[(Int, Int)]())
    for (road <- connections) {
      adj(road(0)) += ((road(1), 1)) // follows the arrow, away from town 0
      adj(road(1)) += ((road(0), 0)) // against it, towards town 0
    }
    val visited = new Array[Boolean](n)
    visited(0) = true
    val stack = mutable.ArrayBuffer(0)
    var flips = 0
    while (stack.nonEmpty) {
      val town = stack.remove(stack.length - 1)
      for ((next, cost) <- adj(town) if !visited(next)) {
        visited(next) = true
        flips += cost
        stack += next
      }
    }
    flips
  }
}
