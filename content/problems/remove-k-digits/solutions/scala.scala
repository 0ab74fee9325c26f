object Solution {
  def removeKdigits(num: String, k: Int): String = {
    val kept = new StringBuilder // a stack that never decreases from bottom to top
    var removals = k
    for (digit <- num) {
      // Removing a larger digit before a smaller one lowers an earlier position.
      while (removals > 0 && kept.nonEmpty && kept.last > digit) {
        kept.setLength(kept.length - 1)
        removals -= 1
      }
      kept.append(digit)
    }
    kept.setLength(kept.length - removals)
    val result = kept.toString.dropWhile(_ == '0')
    if (result.isEmpty) "0" else result
  }
}
