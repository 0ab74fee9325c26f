object Solution {
  def missingRolls(rolls: Array[Int], mean: Int, n: Int): Array[Int] = {
    val missing = mean * (n + rolls.length) - rolls.sum
    if (missing < n || missing > 6 * n) return Array.empty[Int]
    val base = missing / n
    val extra = missing % n
    Array.tabulate(n)(i => if (i < extra) base + 1 else base)
  }
}
