object Solution {
  def longestConsecutive(nums: Array[Int]): Int = {
    val values = nums.toSet
    // Only the smallest value of a run starts a walk, so every run is walked once.
    values.iterator
      .filter(x => !values.contains(x - 1))
      .map(x => Iterator.from(x).takeWhile(values.contains).size)
      .foldLeft(0)(_ max _)
  }
}
