object Solution {
  def minInterval(intervals: Array[Array[Int]], queries: Array[Int]): Array[Int] = {
    val byStart = intervals.sortBy(_(0))
    // (length, right) of intervals that start at or before the point; the ordering is reversed to get a min-heap
    val candidates = mutable.PriorityQueue[(Int, Int)]()(Ordering.by[(Int, Int), Int](_._1).reverse)
    val answer = Array.fill(queries.length)(-1)
    var i = 0
    for (j <- queries.indices.sortBy(queries(_))) {
      val point = queries(j)
      while (i < byStart.length && byStart(i)(0) <= point) {
        candidates.enqueue((byStart(i)(1) - byStart(i)(0) + 1, byStart(i)(1)))
        i += 1
      }
      while (candidates.nonEmpty && candidates.head._2 < point) candidates.dequeue() // expired for every later point
      if (candidates.nonEmpty) answer(j) = candidates.head._1
    }
    answer
  }
}
