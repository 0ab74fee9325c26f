object Solution {
  def assignTasks(servers: Array[Int], tasks: Array[Int]): Array[Int] = {
    // Scala's queues are max-first, so both orderings are reversed.
    val free = mutable.PriorityQueue.empty[(Int, Int)](Ordering[(Int, Int)].reverse) // (rating, index)
    for (i <- servers.indices) free.enqueue((servers(i), i))
    // (free second, index); the second can pass 2^31 when one machine runs every job.
    val busy = mutable.PriorityQueue.empty[(Long, Int)](Ordering[(Long, Int)].reverse)
    var time = 0L
    tasks.indices.map { j =>
      time = math.max(time, j.toLong) // the job cannot start before it arrives
      if (free.isEmpty) time = math.max(time, busy.head._1) // wait for the first machine to free up
      while (busy.nonEmpty && busy.head._1 <= time) {
        val i = busy.dequeue()._2
        free.enqueue((servers(i), i))
      }
      val i = free.dequeue()._2
      busy.enqueue((time + tasks(j), i))
      i
    }.toArray
  }
}
