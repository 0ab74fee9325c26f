class KthLargest(_k: Int, _nums: Array[Int]) {
  // The reversed ordering makes Scala's max-first queue a min-heap of the k largest values so far.
  private val top = mutable.PriorityQueue.empty[Int](Ordering.Int.reverse)
  _nums.foreach(add)

  def add(`val`: Int): Int = {
    if (top.size < _k) top.enqueue(`val`)
    else if (`val` > top.head) {
      top.dequeue()
      top.enqueue(`val`)
    }
    top.head
  }
}
