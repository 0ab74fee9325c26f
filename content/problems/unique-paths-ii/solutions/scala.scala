object Solution {
  def uniquePathsWithObstacles(obstacleGrid: Array[Array[Int]]): Int = {
    val n = obstacleGrid(0).length
    val row = new Array[Int](n)
    row(0) = 1 // one way to stand on the start, cleared below if it is blocked
    for (cells <- obstacleGrid; c <- 0 until n) {
      if (cells(c) == 1) row(c) = 0 // no route passes a pallet
      // Int addition wraps; only cells cut off from the goal can wrap
      else if (c > 0) row(c) += row(c - 1)
    }
    row(n - 1)
  }
}
