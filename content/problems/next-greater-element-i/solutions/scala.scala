object Solution {
  import scala.collection.mutable

  def nextGreaterElement(nums1: Array[Int], nums2: Array[Int]): Array[Int] = {
    val nextGreater = mutable.HashMap[Int, Int]()
    // The head is the top of the stack: values without a greater one yet, smallest first.
    var waiting = List.empty[Int]
    for (x <- nums2) {
      while (waiting.nonEmpty && waiting.head < x) {
        nextGreater(waiting.head) = x
        waiting = waiting.tail
      }
      waiting = x :: waiting
    }
    nums1.map(x => nextGreater.getOrElse(x, -1))
  }
}
