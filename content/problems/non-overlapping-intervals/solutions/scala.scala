object Solution {
  def eraseOverlapIntervals(intervals: Array[Array[Int]]): Int = {
    var kept = 0
    var lastEnd = Int.MinValue // starts can be negative
    for (booking <- intervals.sortBy(_(1)) if booking(0) >= lastEnd) { // touching ends do not clash
      kept += 1
      lastEnd = booking(1)
    }
    intervals.length - kept
  }
}
