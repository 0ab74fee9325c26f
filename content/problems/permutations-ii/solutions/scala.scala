object Solution {
  def permuteUnique(nums: Array[Int]): List[List[Int]] = {
    val row = nums.sorted // the first look in dictionary order
    val n = row.length
    val result = mutable.ListBuffer[List[Int]]()

    def swap(a: Int, b: Int): Unit = {
      val t = row(a)
      row(a) = row(b)
      row(b) = t
    }

    var done = false
    while (!done) {
      result += row.toList
      var i = n - 2
      while (i >= 0 && row(i) >= row(i + 1)) i -= 1
      if (i < 0) {
        done = true // non-increasing: this was the last look
      } else {
        var j = n - 1
        while (row(j) <= row(i)) j -= 1
        swap(i, j)
        var lo = i + 1
        var hi = n - 1
        while (lo < hi) { // smallest order of the tail
          swap(lo, hi)
          lo += 1
          hi -= 1
        }
      }
    }
    result.toList
  }
}
