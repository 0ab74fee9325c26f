object Solution {
  def maxScore(nums1: Array[Int], nums2: Array[Int], k: Int): Long = {
    val order = nums1.indices.sortBy(i => -nums2(i))
    // Reversed ordering turns Scala's max-first queue into a min-heap of the k largest points.
    val heap = mutable.PriorityQueue.empty[Int](Ordering.Int.reverse)
    var sum = 0L
    var best = 0L
    for (i <- order) {
      heap.enqueue(nums1(i))
      sum += nums1(i)
      if (heap.size > k) sum -= heap.dequeue()
      // nums2(i) is the smallest stamina among every runner seen so far.
      if (heap.size == k) best = math.max(best, sum * nums2(i))
    }
    best
  }
}
