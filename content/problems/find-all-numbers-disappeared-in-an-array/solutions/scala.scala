object Solution {
  def findDisappearedNumbers(nums: Array[Int]): List[Int] = {
    // Value v marks itself seen by making the entry at index v - 1 negative.
    for (i <- nums.indices) {
      val slot = math.abs(nums(i)) - 1
      if (nums(slot) > 0) nums(slot) = -nums(slot)
    }
    val missing = nums.indices.filter(i => nums(i) > 0).map(_ + 1).toList
    for (i <- nums.indices) nums(i) = math.abs(nums(i)) // undo the marks
    missing
  }
}
