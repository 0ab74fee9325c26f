object Solution {
  def largestRectangleArea(heights: Array[Int]): Int = {
    val n = heights.length
    var best = 0
    val stack = new Array[Int](n + 1) // indices of bars rising from bottom to top
    var size = 0
    for (i <- 0 to n) {
      val h = if (i < n) heights(i) else 0 // a final bar of height 0 pops every bar left
      while (size > 0 && heights(stack(size - 1)) >= h) {
        size -= 1
        val height = heights(stack(size))
        // Bar i is its nearest lower bar on the right, the new top its nearest on the left.
        val left = if (size > 0) stack(size - 1) else -1
        best = math.max(best, height * (i - left - 1))
      }
      stack(size) = i
      size += 1
    }
    best
  }
}
