object Solution {
  def calcEquation(equations: List[List[String]], values: Array[Double], queries: List[List[String]]): Array[Double] = {
    val parent = mutable.HashMap[String, String]()
    val weight = mutable.HashMap[String, Double]() // weight(x) = x / parent(x)

    def find(x: String): String = {
      val p = parent(x)
      if (p != x) {
        val root = find(p)
        weight(x) = weight(x) * weight(p) // now x / root
        parent(x) = root
      }
      parent(x)
    }

    for ((eq, k) <- equations.zip(values)) {
      val a = eq(0)
      val b = eq(1)
      for (x <- eq if !parent.contains(x)) {
        parent(x) = x
        weight(x) = 1.0
      }
      val ra = find(a)
      val rb = find(b)
      if (ra != rb) {
        parent(ra) = rb
        weight(ra) = k * weight(b) / weight(a) // ra / rb
      }
    }

    queries.map { q =>
      val c = q(0)
      val d = q(1)
      if (parent.contains(c) && parent.contains(d) && find(c) == find(d)) weight(c) / weight(d) else -1.0
    }.toArray
  }
}
