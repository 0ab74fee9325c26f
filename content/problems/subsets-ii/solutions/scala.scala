object Solution {
  def subsetsWithDup(nums: Array[Int]): List[List[Int]] = {
    val values = nums.sorted
    val result = mutable.ListBuffer[List[Int]]()
    val chosen = mutable.ArrayBuffer[Int]()

    def extend(start: Int): Unit = {
      result += chosen.toList // every call is a new handful
      for (i <- start until values.length) {
        // an equal sibling would repeat a branch
        if (i == start || values(i) != values(i - 1)) {
          chosen += values(i)
          extend(i + 1)
          chosen.remove(chosen.length - 1)
        }
      }
    }

    extend(0)
    result.toList
  }
}
