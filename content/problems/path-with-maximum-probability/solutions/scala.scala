object Solution {
  // Dijkstra with a max-heap: a route's chance only falls as it grows.
  def maxProbability(n: Int, edges: Array[Array[Int]], succProb: Array[Double], startNode: Int, endNode: Int): Double = {
    val roads = Array.fill(n)(mutable.ArrayBuffer.empty[(Int, Double)])
    for (i <- edges.indices) {
      val Array(a, b) = edges(i)
      roads(a) += ((b, succProb(i)))
      roads(b) += ((a, succProb(i)))
    }
    val best = new Array[Double](n)
    best(startNode) = 1.0
    // Scala's PriorityQueue is a max-heap, here on the chance.
    val heap = mutable.PriorityQueue.empty[(Double, Int)](Ordering.by((e: (Double, Int)) => e._1))
    heap.enqueue((1.0, startNode))
    while (heap.nonEmpty) {
      val (c, u) = heap.dequeue()
      if (u == endNode) return c
      if (c >= best(u)) { // otherwise outdated: a likelier route to u was found later
        for ((v, p) <- roads(u) if c * p > best(v)) {
          best(v) = c * p
          heap.enqueue((best(v), v))
        }
      }
    }
    0.0
  }
}
