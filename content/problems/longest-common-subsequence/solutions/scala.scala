object Solution {
  def longestCommonSubsequence(text1: String, text2: String): Int = {
    // rows span the shorter string
    val (long, short) = if (text2.length > text1.length) (text2, text1) else (text1, text2)
    val n = short.length
    var previous = new Array[Int](n + 1)
    var current = new Array[Int](n + 1)
    for (a <- long) {
      for (j <- 1 to n) {
        current(j) =
          if (a == short(j - 1)) previous(j - 1) + 1 // extend the answer without both letters
          else math.max(previous(j), current(j - 1)) // drop one of the two letters
      }
      val t = previous; previous = current; current = t
    }
    previous(n)
  }
}
