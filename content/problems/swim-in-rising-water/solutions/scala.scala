object Solution {
  // Cover the squares in height order and merge each with its covered neighbours; stop when the corners meet.
  def swimInWater(grid: Array[Array[Int]]): Int = {
    val n = grid.length
    val where = new Array[Int](n * n)
    for (r <- 0 until n; c <- 0 until n) where(grid(r)(c)) = r * n + c
    val parent = Array.tabulate(n * n)(identity)
    def find(start: Int): Int = {
      var x = start
      while (parent(x) != x) {
        parent(x) = parent(parent(x))
        x = parent(x)
      }
      x
    }
    val dirs = List((1, 0), (-1, 0), (0, 1), (0, -1))
    for (t <- 0 until n * n) {
      val r = where(t) / n
      val c = where(t) % n
      for ((dr, dc) <- dirs) {
        val nr = r + dr
        val nc = c + dc
        if (nr >= 0 && nr < n && nc >= 0 && nc < n && grid(nr)(nc) < t) parent(find(where(t))) = find(nr * n + nc)
      }
      if (find(0) == find(n * n - 1)) return t
    }
    n * n - 1
  }
}
