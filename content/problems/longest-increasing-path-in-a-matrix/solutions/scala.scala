object Solution {
  def longestIncreasingPath(matrix: Array[Array[Int]]): Int = {
    val m = matrix.length
    val n = matrix(0).length
    val dirs = Array((1, 0), (-1, 0), (0, 1), (0, -1))
    def neighbours(r: Int, c: Int): Array[(Int, Int)] =
      dirs.map { case (dr, dc) => (r + dr, c + dc) }
        .filter { case (a, b) => a >= 0 && a < m && b >= 0 && b < n }

    // lower(r)(c): strictly lower side neighbours not yet peeled
    val lower = Array.tabulate(m, n) { (r, c) =>
      neighbours(r, c).count { case (a, b) => matrix(a)(b) < matrix(r)(c) }
    }
    var layer = for (r <- 0 until m; c <- 0 until n if lower(r)(c) == 0) yield (r, c)

    var layers = 0
    while (layer.nonEmpty) {
      layers += 1
      val next = scala.collection.mutable.ArrayBuffer[(Int, Int)]()
      for ((r, c) <- layer; (a, b) <- neighbours(r, c) if matrix(a)(b) > matrix(r)(c)) {
        lower(a)(b) -= 1
        if (lower(a)(b) == 0) next += ((a, b))
      }
      layer = next.toIndexedSeq
    }
    layers
  }
}
