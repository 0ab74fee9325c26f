object Solution {
  def combinationSum(candidates: Array[Int], target: Int): List[List[Int]] = {
    val values = candidates.sorted
    val result = mutable.ListBuffer[List[Int]]()
    val combo = mutable.ArrayBuffer[Int]()

    def extend(start: Int, remaining: Int): Unit = {
      if (remaining == 0) {
        result += combo.toList
      } else {
        var i = start
        while (i < values.length && values(i) <= remaining) { // sorted: stop at the first misfit
          combo += values(i)
          extend(i, remaining - values(i)) // i, not i + 1: the value may repeat
          combo.remove(combo.length - 1)
          i += 1
        }
      }
    }

    extend(0, target)
    result.toList
  }
}
