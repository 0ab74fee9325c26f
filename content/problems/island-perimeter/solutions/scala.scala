object Solution {
  def islandPerimeter(grid: Array[Array[Int]]): Int = {
    var perimeter = 0
    for (r <- grid.indices; c <- grid(r).indices if grid(r)(c) == 1) {
      perimeter += 4
      // Each border is seen once, from the square below it or to its right.
      if (r > 0 && grid(r - 1)(c) == 1) perimeter -= 2
      if (c > 0 && grid(r)(c - 1) == 1) perimeter -= 2
    }
    perimeter
  }
}
