object Solution {
  def makesquare(matchsticks: Array[Int]): Boolean = {
    val total = matchsticks.map(_.toLong).sum
    if (total % 4 != 0) return false
    val side = (total / 4).toInt
    val n = matchsticks.length
    // fill(mask): length on the open side once the sticks in mask are laid, or -1 if they cannot be.
    val fill = Array.fill(1 << n)(-1)
    fill(0) = 0
    for (mask <- 0 until (1 << n) if fill(mask) >= 0; i <- 0 until n) {
      val next = mask | (1 << i)
      if (next != mask && fill(next) < 0 && fill(mask) + matchsticks(i) <= side) {
        fill(next) = (fill(mask) + matchsticks(i)) % side
      }
    }
    fill((1 << n) - 1) == 0
  }
}
