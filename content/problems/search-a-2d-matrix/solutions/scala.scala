object Solution {
  def searchMatrix(matrix: Array[Array[Int]], target: Int): Boolean = {
    val cols = matrix(0).length
    var lo = 0
    var hi = matrix.length * cols - 1
    while (lo <= hi) {
      val mid = lo + (hi - lo) / 2
      // Position mid of the rows read one after another.
      val value = matrix(mid / cols)(mid % cols)
      if (value == target) return true
      if (value < target) lo = mid + 1 else hi = mid - 1
    }
    false
  }
}
