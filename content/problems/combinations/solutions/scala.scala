object Solution {
  def combine(n: Int, k: Int): List[List[Int]] = {
    val result = mutable.ListBuffer[List[Int]]()
    val combo = mutable.ArrayBuffer[Int]()

    def pick(smallest: Int): Unit = {
      val need = k - combo.length
      if (need == 0) {
        result += combo.toList
      } else {
        // the next value must leave need - 1 larger numbers after it
        for (value <- smallest to n - need + 1) {
          combo += value
          pick(value + 1)
          combo.remove(combo.length - 1)
        }
      }
    }

    pick(1)
    result.toList
  }
}
