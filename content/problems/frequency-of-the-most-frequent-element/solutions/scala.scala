object Solution {
  def maxFrequency(nums: Array[Int], k: Int): Int = {
    val sorted = nums.sorted
    var total = 0L // sum of sorted[left..right]
    var left = 0
    var best = 0
    for (right <- sorted.indices) {
      val target = sorted(right).toLong
      total += target
      // Raising the whole window to target costs target * size - total.
      while (target * (right - left + 1) - total > k) {
        total -= sorted(left)
        left += 1
      }
      best = best max (right - left + 1)
    }
    best
  }
}
