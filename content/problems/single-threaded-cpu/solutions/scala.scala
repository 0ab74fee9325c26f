object Solution {
  def getOrder(tasks: Array[Array[Int]]): Array[Int] = {
    val n = tasks.length
    val arrivals = (0 until n).sortBy(i => tasks(i)(0))
    // (job length, index); reversed so that Scala's max-first queue serves the smallest first.
    val waiting = mutable.PriorityQueue.empty[(Int, Int)](Ordering[(Int, Int)].reverse)
    val order = new Array[Int](n)
    var time = 0L // can pass 2^31: up to 10^5 jobs of 10^9 each
    var next = 0
    for (done <- 0 until n) {
      if (waiting.isEmpty && time < tasks(arrivals(next))(0)) time = tasks(arrivals(next))(0) // idle
      while (next < n && tasks(arrivals(next))(0) <= time) {
        val i = arrivals(next)
        waiting.enqueue((tasks(i)(1), i))
        next += 1
      }
      val (length, i) = waiting.dequeue()
      order(done) = i
      time += length
    }
    order
  }
}
