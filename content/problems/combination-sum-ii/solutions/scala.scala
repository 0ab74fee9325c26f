object Solution {
  def combinationSum2(candidates: Array[Int], target: Int): List[List[Int]] = {
    val vouchers = candidates.sorted
    val result = mutable.ListBuffer[List[Int]]()
    val combo = mutable.ArrayBuffer[Int]()

    def extend(start: Int, remaining: Int): Unit = {
      if (remaining == 0) {
        result += combo.toList
        return
      }
      var i = start
      while (i < vouchers.length && vouchers(i) <= remaining) { // sorted: stop at the first voucher too large
        if (i == start || vouchers(i) != vouchers(i - 1)) { // each value once in this place
          combo += vouchers(i)
          extend(i + 1, remaining - vouchers(i)) // i + 1: each voucher is used once
          combo.remove(combo.length - 1)
        }
        i += 1
      }
    }

    extend(0, target)
    result.toList
  }
}
