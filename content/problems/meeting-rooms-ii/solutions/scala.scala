object Solution {
  def minMeetingRooms(intervals: Array[Array[Int]]): Int = {
    val starts = intervals.map(_(0)).sorted
    val ends = intervals.map(_(1)).sorted
    var running = 0
    var most = 0
    var e = 0
    for (s <- starts) {
      // These meetings gave their rooms back, even one ending exactly at s.
      while (ends(e) <= s) {
        running -= 1
        e += 1
      }
      running += 1
      most = most max running
    }
    most
  }
}
