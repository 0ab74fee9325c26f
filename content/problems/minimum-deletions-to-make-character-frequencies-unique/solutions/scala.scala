object Solution {
  def minDeletions(s: String): Int = {
    val counts = new Array[Int](26)
    for (c <- s) counts(c - 'a') += 1
    val top = counts.max
    val letters = new Array[Int](top + 1) // letters(f): how many letters occur f times
    for (count <- counts) letters(count) += 1
    var deletions = 0
    for (f <- top to 1 by -1 if letters(f) > 1) {
      val extra = letters(f) - 1 // one letter keeps this level, the rest drop one
      deletions += extra
      letters(f - 1) += extra
    }
    deletions
  }
}
