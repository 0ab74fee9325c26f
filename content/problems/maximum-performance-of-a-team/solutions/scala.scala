object Solution {
  def maxPerformance(n: Int, speed: Array[Int], efficiency: Array[Int], k: Int): Int = {
    val order = (0 until n).sortBy(i => -efficiency(i))
    // Reversed ordering turns Scala's max-first queue into a min-heap of the k fastest speeds.
    val team = mutable.PriorityQueue.empty[Int](Ordering.Int.reverse)
    var sum = 0L
    var best = 0L // a performance reaches 10^18: it needs a Long
    for (i <- order) {
      team.enqueue(speed(i))
      sum += speed(i)
      if (team.size > k) sum -= team.dequeue()
      // efficiency(i) is the lowest efficiency among everyone seen so far.
      best = math.max(best, sum * efficiency(i))
    }
    (best % 1000000007L).toInt // the remainder only after the true maximum is known
  }
}
