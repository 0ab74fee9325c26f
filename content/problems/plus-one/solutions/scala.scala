object Solution {
  def plusOne(digits: Array[Int]): Array[Int] = {
    // the digit that absorbs the carry is the last one below 9
    val i = digits.lastIndexWhere(_ < 9)
    if (i < 0) {
      // only 9s: the answer is 1 followed by zeros
      1 +: Array.fill(digits.length)(0)
    } else {
      val result = digits.clone()
      result(i) += 1
      for (j <- i + 1 until result.length) result(j) = 0 // the 9s that rolled over
      result
    }
  }
}
