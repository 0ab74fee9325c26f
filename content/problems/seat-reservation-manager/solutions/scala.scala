class SeatManager(_n: Int) {
  private var next = 1 // seats next.._n have never been handed out
  // Seats given back, all below next; the reversed ordering puts the lowest at the head.
  private val returned = mutable.PriorityQueue.empty[Int](Ordering.Int.reverse)

  def reserve(): Int = {
    if (returned.nonEmpty) returned.dequeue()
    else {
      next += 1
      next - 1
    }
  }

  def unreserve(seatNumber: Int): Unit = {
    returned.enqueue(seatNumber)
  }
}
