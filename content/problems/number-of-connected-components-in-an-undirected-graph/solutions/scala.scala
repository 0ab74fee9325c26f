object Solution {
  def countComponents(n: Int, edges: Array[Array[Int]]): Int = {
    val adj = Array.fill(n)(mutable.ArrayBuffer.empty[Int])
    for (e <- edges) {
      adj(e(0)) += e(1)
      adj(e(1)) += e(0)
    }
    val visited = new Array[Boolean](n)
    var count = 0
    for (s <- 0 until n if !visited(s)) {
      count += 1 // s is the first exchange seen of a new network
      visited(s) = true
      val queue = mutable.Queue(s)
      while (queue.nonEmpty) {
        for (next <- adj(queue.dequeue()) if !visited(next)) {
          visited(next) = true
          queue.enqueue(next)
        }
      }
    }
    count
  }
}
