object Solution {
  def minCost(costs: Array[Array[Int]]): Int = {
    // cheapest painting so far ending in red, green and blue
    val (red, green, blue) = costs.foldLeft((0, 0, 0)) { case ((r, g, b), p) =>
      (p(0) + math.min(g, b), p(1) + math.min(r, b), p(2) + math.min(r, g))
    }
    math.min(red, math.min(green, blue))
  }
}
