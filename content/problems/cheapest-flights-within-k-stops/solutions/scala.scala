object Solution {
  // Bellman-Ford cut off after k + 1 rounds: after round i, cost(c) is the cheapest trip with at most i flights.
  def findCheapestPrice(n: Int, flights: Array[Array[Int]], src: Int, dst: Int, k: Int): Int = {
    val inf = Int.MaxValue
    val cost = Array.fill(n)(inf)
    cost(src) = 0
    for (_ <- 0 to k) {
      val previous = cost.clone() // this round extends trips of the last round only
      for (Array(a, b, p) <- flights) {
        if (previous(a) != inf && previous(a) + p < cost(b)) cost(b) = previous(a) + p
      }
    }
    if (cost(dst) == inf) -1 else cost(dst)
  }
}
