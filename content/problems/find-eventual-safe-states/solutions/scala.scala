object Solution {
  def eventualSafeNodes(graph: Array[Array[Int]]): List[Int] = {
    val n = graph.length
    val incoming = Array.fill(n)(mutable.ArrayBuffer.empty[Int])
    for (node <- 0 until n; next <- graph(node)) incoming(next) += node
    val left = graph.map(_.length) // doors not yet known to lead somewhere safe
    val queue = mutable.Queue.empty[Int]
    for (node <- 0 until n if left(node) == 0) queue.enqueue(node)
    val safe = new Array[Boolean](n)
    while (queue.nonEmpty) {
      val node = queue.dequeue()
      safe(node) = true
      for (prev <- incoming(node)) {
        left(prev) -= 1
        if (left(prev) == 0) queue.enqueue(prev)
      }
    }
    (0 until n).filter(node => safe(node)).toList
  }
}
