object Solution {
  // Prim's algorithm with a plain array: on a complete graph it beats a heap and stores no edge list.
  def minCostConnectPoints(points: Array[Array[Int]]): Int = {
    val n = points.length
    val inTree = new Array[Boolean](n)
    val best = Array.fill(n)(Int.MaxValue) // cheapest cable from each outside lamp to the tree
    best(0) = 0
    var total = 0
    for (_ <- 0 until n) {
      val p = (0 until n).filter(i => !inTree(i)).minBy(i => best(i))
      inTree(p) = true
      total += best(p)
      for (i <- 0 until n if !inTree(i)) {
        val d = math.abs(points(i)(0) - points(p)(0)) + math.abs(points(i)(1) - points(p)(1))
        if (d < best(i)) best(i) = d
      }
    }
    total
  }
}
