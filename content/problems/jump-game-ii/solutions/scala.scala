object Solution {
  def jump(nums: Array[Int]): Int = {
    var hops = 0
    var end = 0
    var farthest = 0
    for (i <- 0 until nums.length - 1) {
      farthest = math.max(farthest, i + nums(i))
      if (i == end) {
        // every station of this level is seen; the next level ends at farthest
        hops += 1
        end = farthest
      }
    }
    hops
  }
}
