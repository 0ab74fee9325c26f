object Solution {
  def new21Game(n: Int, k: Int, maxPts: Int): Double = {
    if (k == 0 || n >= k - 1 + maxPts) return 1.0 // the score can never pass n
    val chance = new Array[Double](n + 1) // chance(x): the score ever equals x
    chance(0) = 1.0
    var window = 1.0 // total chance of the rolling scores within one roll of x
    var answer = 0.0
    for (x <- 1 to n) {
      chance(x) = window / maxPts
      if (x < k) window += chance(x) else answer += chance(x) // rolls again, or stops within n
      if (x - maxPts >= 0 && x - maxPts < k) window -= chance(x - maxPts) // out of reach of x + 1
    }
    answer
  }
}
