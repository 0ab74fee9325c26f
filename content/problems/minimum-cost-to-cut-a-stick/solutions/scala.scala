object Solution {
  def minCost(n: Int, cuts: Array[Int]): Int = {
    val points = (0 +: cuts.sorted) :+ n
    val size = points.length
    // cost(a)(b): cheapest way to make every cut strictly between points(a) and points(b)
    val cost = Array.ofDim[Int](size, size)
    for (gap <- 2 until size; a <- 0 until size - gap) {
      val b = a + gap
      // the first cut at points(k) costs the whole piece and splits the range in two
      cost(a)(b) = points(b) - points(a) + (a + 1 until b).map(k => cost(a)(k) + cost(k)(b)).min
    }
    cost(0)(size - 1)
  }
}
