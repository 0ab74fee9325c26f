object Solution {
  def isBipartite(graph: Array[Array[Int]]): Boolean = {
    val team = Array.fill(graph.length)(-1) // -1 means not placed yet
    val queue = mutable.Queue[Int]()
    for (start <- graph.indices if team(start) == -1) {
      team(start) = 0 // a new part: either team will do
      queue.enqueue(start)
      while (queue.nonEmpty) {
        val u = queue.dequeue()
        for (v <- graph(u)) {
          if (team(v) == -1) {
            team(v) = 1 - team(u) // forced: the other team
            queue.enqueue(v)
          } else if (team(v) == team(u)) {
            return false
          }
        }
      }
    }
    true
  }
}
