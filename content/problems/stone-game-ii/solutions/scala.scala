object Solution {
  def stoneGameII(piles: Array[Int]): Int = {
    val n = piles.length
    // best(i)(m): the most stones the player to move collects from piles i.. with M = m
    val best = Array.ofDim[Int](n + 1, n + 1)
    var rest = 0 // stones in piles i..n-1
    for (i <- n - 1 to 0 by -1) {
      rest += piles(i)
      for (m <- 1 to n) {
        best(i)(m) =
          if (i + 2 * m >= n) rest // everything left can be taken now
          else rest - (1 to 2 * m).map(x => best(i + x)(math.min(n, math.max(m, x)))).min
      }
    }
    best(0)(1)
  }
}
