object Solution {
  def validTree(n: Int, edges: Array[Array[Int]]): Boolean = {
    if (edges.length != n - 1) return false // a tree on n computers has exactly n - 1 cables
    val adj = Array.fill(n)(mutable.ArrayBuffer.empty[Int])
    for (e <- edges) {
      adj(e(0)) += e(1)
      adj(e(1)) += e(0)
    }
    val seen = new Array[Boolean](n)
    seen(0) = true
    var reached = 1
    val queue = mutable.Queue(0)
    while (queue.nonEmpty) {
      for (next <- adj(queue.dequeue()) if !seen(next)) {
        seen(next) = true
        reached += 1
        queue.enqueue(next)
      }
    }
    // With n - 1 cables, connected means loop-free as well.
    reached == n
  }
}
