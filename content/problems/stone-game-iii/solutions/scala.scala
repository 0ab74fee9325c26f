object Solution {
  def stoneGameIII(stoneValue: Array[Int]): String = {
    val n = stoneValue.length
    var next1 = 0 // leads on the suffixes starting at i + 1, i + 2, i + 3
    var next2 = 0
    var next3 = 0
    for (i <- n - 1 to 0 by -1) {
      var taken = stoneValue(i)
      var best = taken - next1
      if (i + 1 < n) {
        taken += stoneValue(i + 1)
        best = math.max(best, taken - next2)
      }
      if (i + 2 < n) {
        taken += stoneValue(i + 2)
        best = math.max(best, taken - next3)
      }
      next3 = next2
      next2 = next1
      next1 = best
    }
    if (next1 > 0) "Alice" else if (next1 < 0) "Bob" else "Tie"
  }
}
