object Solution {
  def findTargetSumWays(nums: Array[Int], target: Int): Int = {
    val total = nums.sum
    if (math.abs(target) > total || (total + target) % 2 != 0) return 0
    val goal = (total + target) / 2 // the sum the plus group must reach
    val count = new Array[Int](goal + 1)
    count(0) = 1
    for (x <- nums; s <- goal to x by -1) {
      // downwards, so count(s - x) does not already include x
      count(s) += count(s - x)
    }
    count(goal)
  }
}
