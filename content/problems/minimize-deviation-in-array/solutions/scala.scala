object Solution {
  def minimumDeviation(nums: Array[Int]): Int = {
    // Start at the top of every chain: odd values doubled, even values as they are.
    val heap = mutable.PriorityQueue(nums.map(num => if (num % 2 == 1) num * 2 else num): _*)
    var smallest = heap.min
    var best = heap.head - smallest
    while (heap.head % 2 == 0) { // the walk ends once the maximum cannot shrink any further
      val half = heap.dequeue() / 2
      heap.enqueue(half)
      smallest = math.min(smallest, half)
      best = math.min(best, heap.head - smallest)
    }
    best
  }
}
