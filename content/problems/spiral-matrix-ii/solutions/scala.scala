object Solution {
  def generateMatrix(n: Int): Array[Array[Int]] = {
    val grid = Array.ofDim[Int](n, n)
    var value = 1
    def put(r: Int, c: Int): Unit = { grid(r)(c) = value; value += 1 }
    // ring k spans rows and columns k to n - 1 - k
    for (k <- 0 until (n + 1) / 2) {
      val last = n - 1 - k
      for (c <- k to last) put(k, c)
      for (r <- k + 1 to last) put(r, last)
      if (k < last) {
        for (c <- last - 1 to k by -1) put(last, c)
        for (r <- last - 1 until k by -1) put(r, k)
      }
    }
    grid
  }
}
