object Solution {
  def maxScore(nums: Array[Int]): Int = {
    @annotation.tailrec
    def gcd(a: Int, b: Int): Int = if (b == 0) a else gcd(b, a % b)
    val m = nums.length
    val g = Array.tabulate(m, m)((i, j) => gcd(nums(i), nums(j)))
    // best(mask): top score for removing exactly the tiles in mask, -1 if unreachable
    val best = Array.fill(1 << m)(-1)
    best(0) = 0
    for (mask <- 0 until (1 << m) if best(mask) >= 0) {
      val round = Integer.bitCount(mask) / 2 + 1
      for (i <- 0 until m if (mask >> i & 1) == 0; j <- i + 1 until m if (mask >> j & 1) == 0) {
        val next = mask | 1 << i | 1 << j
        best(next) = math.max(best(next), best(mask) + round * g(i)(j))
      }
    }
    best((1 << m) - 1)
  }
}
