object Solution {
  def networkDelayTime(times: Array[Array[Int]], n: Int, k: Int): Int = {
    val out = Array.fill(n + 1)(mutable.ArrayBuffer.empty[(Int, Int)])
    for (e <- times) out(e(0)) += ((e(1), e(2)))
    val settled = new Array[Boolean](n + 1)
    var count = 0
    var latest = 0
    // PriorityQueue is a max-heap; ordering by negated time pops the earliest pair first.
    val heap = mutable.PriorityQueue.empty[(Int, Int)](Ordering.by((p: (Int, Int)) => -p._1))
    heap.enqueue((0, k))
    while (heap.nonEmpty) {
      val (t, u) = heap.dequeue()
      // A settled machine's pair is a slower copy pushed before a better route was found.
      if (!settled(u)) {
        settled(u) = true
        count += 1
        latest = t
        for ((v, w) <- out(u) if !settled(v)) heap.enqueue((t + w, v))
      }
    }
    if (count == n) latest else -1
  }
}
