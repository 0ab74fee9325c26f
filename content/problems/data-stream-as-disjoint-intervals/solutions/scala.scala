class SummaryRanges() {
  private val runs = mutable.ArrayBuffer[Array[Int]]() // disjoint, non-touching runs sorted by start

  def addNum(value: Int): Unit = {
    val i = startsAtOrBefore(value)
    if (i > 0 && runs(i - 1)(1) >= value) return // already inside a run
    val joinsLeft = i > 0 && runs(i - 1)(1) == value - 1
    val joinsRight = i < runs.length && runs(i)(0) == value + 1
    if (joinsLeft && joinsRight) { // value fills the gap between two runs
      runs(i - 1)(1) = runs(i)(1)
      runs.remove(i)
    } else if (joinsLeft) {
      runs(i - 1)(1) = value
    } else if (joinsRight) {
      runs(i)(0) = value
    } else {
      runs.insert(i, Array(value, value))
    }
  }

  def getIntervals(): Array[Array[Int]] = runs.map(_.clone).toArray // callers must not reach the runs

  // The number of runs that start at or before value.
  private def startsAtOrBefore(value: Int): Int = {
    var lo = 0
    var hi = runs.length
    while (lo < hi) {
      val mid = (lo + hi) >>> 1
      if (runs(mid)(0) <= value) lo = mid + 1 else hi = mid
    }
    lo
  }
}
