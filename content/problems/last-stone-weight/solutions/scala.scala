object Solution {
  def lastStoneWeight(stones: Array[Int]): Int = {
    val pile = mutable.PriorityQueue(stones: _*) // max-heap: the heaviest comes out first
    while (pile.size > 1) {
      val y = pile.dequeue()
      val x = pile.dequeue()
      if (y > x) pile.enqueue(y - x)
    }
    if (pile.isEmpty) 0 else pile.head
  }
}
