object Solution {
  def minScore(n: Int, roads: Array[Array[Int]]): Int = {
    val graph = Array.fill(n + 1)(mutable.ArrayBuffer[(Int, Int)]())
    for (r <- roads) {
      graph(r(0)) += ((r(1), r(2)))
      graph(r(1)) += ((r(0), r(2)))
    }

    val visited = Array.fill(n + 1)(false)
    visited(1) = true
    val queue = mutable.Queue(1)
    var best = Int.MaxValue
    while (queue.nonEmpty) {
      for ((next, d) <- graph(queue.dequeue())) {
        best = best min d // every road of the region passes through here
        if (!visited(next)) {
          visited(next) = true
          queue.enqueue(next)
        }
      }
    }
    best
  }
}
