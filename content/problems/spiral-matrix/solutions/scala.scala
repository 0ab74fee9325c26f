object Solution {
  def spiralOrder(matrix: Array[Array[Int]]): List[Int] = {
    val order = scala.collection.mutable.ArrayBuffer[Int]()
    var top = 0
    var bottom = matrix.length - 1
    var left = 0
    var right = matrix(0).length - 1
    while (top <= bottom && left <= right) {
      for (c <- left to right) order += matrix(top)(c)
      for (r <- top + 1 to bottom) order += matrix(r)(right)
      if (top < bottom && left < right) { // a bottom row and left column exist
        for (c <- right - 1 to left by -1) order += matrix(bottom)(c)
        for (r <- bottom - 1 until top by -1) order += matrix(r)(left)
      }
      top += 1
      bottom -= 1
      left += 1
      right -= 1
    }
    order.toList
  }
}
