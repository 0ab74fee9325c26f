object Solution {
  def numSubseq(nums: Array[Int], target: Int): Int = {
    val mod = 1000000007
    val a = nums.sorted
    val n = a.length
    val power = Array.fill(n)(1)
    for (k <- 1 until n) power(k) = power(k - 1) * 2 % mod // below 2 * mod: fits in an Int
    var count = 0
    var hi = n - 1
    var lo = 0
    while (lo < n && lo <= hi) {
      // A grade too large for a(lo) is too large for every later one too.
      while (hi >= lo && a(lo) + a(hi) > target) hi -= 1
      if (hi >= lo) count = (count + power(hi - lo)) % mod // lo is in; each of lo + 1..hi is in or out
      lo += 1
    }
    count
  }
}
