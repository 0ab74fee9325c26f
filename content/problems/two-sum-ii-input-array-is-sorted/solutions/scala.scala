object Solution {
  def twoSum(numbers: Array[Int], target: Int): Array[Int] = {
    var lo = 0
    var hi = numbers.length - 1
    while (lo < hi) {
      val total = numbers(lo) + numbers(hi)
      if (total == target) return Array(lo + 1, hi + 1)
      if (total < target) lo += 1 // even the largest partner is too small for numbers(lo)
      else hi -= 1 // even the smallest partner is too large for numbers(hi)
    }
    Array.empty[Int]
  }
}
