object Solution {
  def longestCommonPrefix(strs: Array[String]): String = {
    val first = strs(0)
    var i = 0
    // Grow the prefix while every string has the same letter in column i.
    while (i < first.length && strs.forall(s => i < s.length && s(i) == first(i))) i += 1
    first.substring(0, i)
  }
}
