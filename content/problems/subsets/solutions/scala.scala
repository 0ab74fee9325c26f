object Solution {
  def subsets(nums: Array[Int]): List[List[Int]] = {
    val result = mutable.ListBuffer[List[Int]]()
    val chosen = mutable.ArrayBuffer[Int]()

    def explore(i: Int): Unit = {
      if (i == nums.length) {
        result += chosen.toList // a leaf: every element has been decided
      } else {
        chosen += nums(i) // branch 1: nums(i) is in
        explore(i + 1)
        chosen.remove(chosen.length - 1) // undo, then branch 2: nums(i) is out
        explore(i + 1)
      }
    }

    explore(0)
    result.toList
  }
}
