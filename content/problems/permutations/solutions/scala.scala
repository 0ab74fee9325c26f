object Solution {
  def permute(nums: Array[Int]): List[List[Int]] = {
    val result = mutable.ListBuffer[List[Int]]()
    val order = mutable.ArrayBuffer[Int]()
    val used = Array.fill(nums.length)(false)

    def place(): Unit = {
      if (order.length == nums.length) {
        result += order.toList
      } else {
        for (i <- nums.indices if !used(i)) {
          used(i) = true
          order += nums(i)
          place()
          order.remove(order.length - 1) // undo, so the next element finds the same state
          used(i) = false
        }
      }
    }

    place()
    result.toList
  }
}
