object Solution {
  def countGoodStrings(low: Int, high: Int, zero: Int, one: Int): Int = {
    val mod = 1000000007L
    val ways = new Array[Long](high + 1) // ways(L): strings of exactly length L
    ways(0) = 1L
    for (length <- 1 to high) {
      // the last block is zeros or ones, and the two never give the same string
      if (length >= zero) ways(length) += ways(length - zero)
      if (length >= one) ways(length) += ways(length - one)
      ways(length) %= mod
    }
    ways.slice(low, high + 1).foldLeft(0L)((acc, w) => (acc + w) % mod).toInt
  }
}
