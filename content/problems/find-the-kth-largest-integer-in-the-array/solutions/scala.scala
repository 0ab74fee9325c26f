object Solution {
  def kthLargestNumber(nums: Array[String], k: Int): String = {
    // Longer means larger; equal lengths compare as text.
    val byValue: Ordering[String] = Ordering.by((s: String) => (s.length, s))
    // Scala's queue is max-first, so the reversed ordering keeps the smallest of the k largest at the head.
    val top = mutable.PriorityQueue.empty[String](byValue.reverse)
    for (s <- nums) {
      if (top.size < k) top.enqueue(s)
      else if (byValue.gt(s, top.head)) {
        top.dequeue()
        top.enqueue(s)
      }
    }
    top.head
  }
}
