object Solution {
  def kClosest(points: Array[Array[Int]], k: Int): Array[Array[Int]] = {
    def dist(p: Array[Int]): Int = p(0) * p(0) + p(1) * p(1)
    // Scala's queue is max-first, so ordering by distance puts the farthest kept point at the root.
    val nearest = mutable.PriorityQueue.empty[Array[Int]](Ordering.by(dist))
    for (p <- points) {
      if (nearest.size < k) nearest.enqueue(p)
      else if (dist(p) < dist(nearest.head)) {
        nearest.dequeue()
        nearest.enqueue(p)
      }
    }
    nearest.toArray
  }
}
