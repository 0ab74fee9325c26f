object Solution {
  def merge(intervals: Array[Array[Int]]): Array[Array[Int]] = {
    val stretches = mutable.ArrayBuffer[Array[Int]]()
    for (interval <- intervals.sortBy(_(0))) {
      if (stretches.nonEmpty && interval(0) <= stretches.last(1)) {
        // Joins the last stretch; it may lie entirely inside it.
        stretches.last(1) = stretches.last(1) max interval(1)
      } else {
        stretches += Array(interval(0), interval(1))
      }
    }
    stretches.toArray
  }
}
