object Solution {
  def insert(intervals: Array[Array[Int]], newInterval: Array[Int]): Array[Array[Int]] = {
    val start = newInterval(0)
    val end = newInterval(1)
    // The ends rise along with the starts (the intervals are disjoint), so both tests hold on a prefix.
    val left = prefixLength(intervals, block => block(1) < start)
    val right = prefixLength(intervals, block => block(0) <= end)
    val merged =
      if (left < right) Array(start min intervals(left)(0), end max intervals(right - 1)(1))
      else Array(start, end)
    (intervals.take(left) :+ merged) ++ intervals.drop(right)
  }

  // Length of the prefix on which the test holds; it must fail everywhere after that prefix.
  private def prefixLength(intervals: Array[Array[Int]], test: Array[Int] => Boolean): Int = {
    var lo = 0
    var hi = intervals.length
    while (lo < hi) {
      val mid = (lo + hi) >>> 1
      if (test(intervals(mid))) lo = mid + 1 else hi = mid
    }
    lo
  }
}
