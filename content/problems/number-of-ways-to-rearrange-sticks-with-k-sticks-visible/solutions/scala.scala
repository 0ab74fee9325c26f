object Solution {
  def rearrangeSticks(n: Int, k: Int): Int = {
    val Mod = 1000000007L
    // ways(j): orders of the first i sticks with exactly j visible
    val ways = new Array[Long](k + 1)
    ways(0) = 1L
    for (i <- 1 to n) {
      // right to left, so ways(j - 1) and ways(j) still describe i - 1 sticks
      for (j <- math.min(i, k) to 1 by -1) {
        ways(j) = (ways(j - 1) + (i - 1) * ways(j)) % Mod
      }
      ways(0) = 0L // at least one stick is always visible
    }
    ways(k).toInt
  }
}
