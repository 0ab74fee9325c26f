object Solution {
  def maxArea(height: Array[Int]): Int = {
    var left = 0
    var right = height.length - 1
    var best = 0
    while (left < right) {
      best = math.max(best, math.min(height(left), height(right)) * (right - left))
      // Every narrower pair with the shorter board holds no more, so drop that board.
      if (height(left) <= height(right)) left += 1 else right -= 1
    }
    best
  }
}
