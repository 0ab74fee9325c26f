object Solution {
  def trap(height: Array[Int]): Int = {
    var left = 0
    var right = height.length - 1
    var leftWall = 0
    var rightWall = 0
    var water = 0
    while (left <= right) {
      leftWall = math.max(leftWall, height(left))
      rightWall = math.max(rightWall, height(right))
      // The side with the lower known wall is settled: the far side is at least as tall.
      if (leftWall <= rightWall) {
        water += leftWall - height(left)
        left += 1
      } else {
        water += rightWall - height(right)
        right -= 1
      }
    }
    water
  }
}
