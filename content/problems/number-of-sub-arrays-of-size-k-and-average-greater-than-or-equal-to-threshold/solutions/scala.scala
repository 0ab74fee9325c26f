object Solution {
  def numOfSubarrays(arr: Array[Int], k: Int, threshold: Int): Int = {
    val need = k * threshold // compare sums, so no division is needed
    var window = 0
    var count = 0
    for (i <- arr.indices) {
      window += arr(i)
      if (i >= k) window -= arr(i - k) // the reading that just left the stretch
      if (i >= k - 1 && window >= need) count += 1
    }
    count
  }
}
