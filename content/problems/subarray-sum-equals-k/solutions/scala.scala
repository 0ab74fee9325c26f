object Solution {
  def subarraySum(nums: Array[Int], k: Int): Int = {
    val seen = mutable.HashMap(0 -> 1) // running total -> how often it appeared; 0 is the empty start
    var prefix = 0
    var count = 0
    for (x <- nums) {
      prefix += x
      // Each earlier total equal to prefix - k starts a subarray that ends here and sums to k.
      count += seen.getOrElse(prefix - k, 0)
      seen(prefix) = seen.getOrElse(prefix, 0) + 1
    }
    count
  }
}
