class MedianFinder() {
  // Scala's queue serves its largest element first: low as it is, high with the ordering reversed.
  private val low = mutable.PriorityQueue.empty[Int]                           // smaller half
  private val high = mutable.PriorityQueue.empty[Int](Ordering.Int.reverse) // larger half

  def addNum(num: Int): Unit = {
    low.enqueue(num)
    // The largest of low moves up, so low never holds a value above high's smallest.
    high.enqueue(low.dequeue())
    if (high.size > low.size) low.enqueue(high.dequeue())
  }

  def findMedian(): Double =
    if (low.size > high.size) low.head.toDouble
    else (low.head + high.head) / 2.0
}
