object Solution {
  // Dijkstra where a route costs its steepest step instead of the sum of its steps.
  def minimumEffortPath(heights: Array[Array[Int]]): Int = {
    val rows = heights.length
    val cols = heights(0).length
    val effort = Array.fill(rows, cols)(Int.MaxValue)
    effort(0)(0) = 0
    // PriorityQueue is a max-heap; ordering by negated effort pops the gentlest entry first.
    val heap = mutable.PriorityQueue.empty[(Int, Int, Int)](Ordering.by((t: (Int, Int, Int)) => -t._1))
    heap.enqueue((0, 0, 0))
    val dirs = List((1, 0), (-1, 0), (0, 1), (0, -1))
    while (heap.nonEmpty) {
      val (e, r, c) = heap.dequeue()
      if (r == rows - 1 && c == cols - 1) return e
      if (e <= effort(r)(c)) { // otherwise a better route to this square was already handled
        for ((dr, dc) <- dirs) {
          val nr = r + dr
          val nc = c + dc
          if (nr >= 0 && nr < rows && nc >= 0 && nc < cols) {
            val next = math.max(e, math.abs(heights(nr)(nc) - heights(r)(c)))
            if (next < effort(nr)(nc)) {
              effort(nr)(nc) = next
              heap.enqueue((next, nr, nc))
            }
          }
        }
      }
    }
    0
  }
}
