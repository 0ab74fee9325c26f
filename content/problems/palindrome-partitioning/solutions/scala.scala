object Solution {
  def partition(s: String): List[List[String]] = {
    val n = s.length
    // pal(i)(j): whether s[i..j] is a palindrome; row i + 1 is ready before row i
    val pal = Array.ofDim[Boolean](n, n)
    for (i <- n - 1 to 0 by -1; j <- i until n) {
      pal(i)(j) = s(i) == s(j) && (j - i < 2 || pal(i + 1)(j - 1))
    }

    val result = mutable.ListBuffer[List[String]]()
    val pieces = mutable.ArrayBuffer[String]()

    def cut(start: Int): Unit = {
      if (start == n) {
        result += pieces.toList
      } else {
        for (end <- start until n if pal(start)(end)) {
          pieces += s.substring(start, end + 1)
          cut(end + 1)
          pieces.remove(pieces.length - 1)
        }
      }
    }

    cut(0)
    result.toList
  }
}
