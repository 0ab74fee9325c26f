object Solution {
  def removeCoveredIntervals(intervals: Array[Array[Int]]): Int = {
    var remaining = 0
    var furthest = -1 // every end is at least 1
    // Equal starts: the longer slot first, so it comes before the slots it contains.
    for (slot <- intervals.sortBy(s => (s(0), -s(1))) if slot(1) > furthest) {
      remaining += 1
      furthest = slot(1)
    }
    remaining
  }
}
