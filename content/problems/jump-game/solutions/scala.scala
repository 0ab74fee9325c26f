object Solution {
  def canJump(nums: Array[Int]): Boolean = {
    var reach = 0
    var i = 0
    // stop as soon as a pad lies beyond every reachable pad's leap
    while (i < nums.length && i <= reach) {
      reach = math.max(reach, i + nums(i))
      i += 1
    }
    reach >= nums.length - 1
  }
}
