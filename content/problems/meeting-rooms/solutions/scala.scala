object Solution {
  def canAttendMeetings(intervals: Array[Array[Int]]): Boolean = {
    val meetings = intervals.sortBy(_(0))
    // In start order a clash can only show between neighbours; back-to-back is fine.
    meetings.indices.drop(1).forall(i => meetings(i - 1)(1) <= meetings(i)(0))
  }
}
