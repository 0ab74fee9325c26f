object Solution {
  def minDistance(word1: String, word2: String): Int = {
    val n = word2.length
    val row = Array.tabulate(n + 1)(j => j)
    for (i <- 1 to word1.length) {
      // diagonal holds the previous row's value at j - 1 before it is overwritten
      var diagonal = row(0)
      row(0) = i
      for (j <- 1 to n) {
        val above = row(j)
        row(j) =
          if (word1(i - 1) == word2(j - 1)) diagonal
          else 1 + math.min(diagonal, math.min(above, row(j - 1)))
        diagonal = above
      }
    }
    row(n)
  }
}
