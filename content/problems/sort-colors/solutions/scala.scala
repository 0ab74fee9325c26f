object Solution {
  def sortColors(nums: Array[Int]): Unit = {
    def swap(a: Int, b: Int): Unit = {
      val t = nums(a)
      nums(a) = nums(b)
      nums(b) = t
    }

    // [0, low) holds 0s, [low, mid) 1s, [mid, high] is unexplored, (high, n - 1] holds 2s.
    var low = 0
    var mid = 0
    var high = nums.length - 1
    while (mid <= high) {
      nums(mid) match {
        case 0 =>
          swap(low, mid)
          low += 1
          mid += 1
        case 1 =>
          mid += 1
        case _ =>
          swap(mid, high)
          high -= 1 // the value swapped in from high is still unexplored
      }
    }
  }
}
