object Solution {
  def findAllConcatenatedWordsInADict(words: Array[String]): List[String] = {
    val known = words.toSet
    def compound(word: String): Boolean = {
      val n = word.length
      val ok = new Array[Boolean](n + 1) // ok(i): word.take(i) cuts into listed words
      ok(0) = true
      for (i <- 1 to n) {
        val first = if (i == n) 1 else 0 // the whole word may not be its own single piece
        ok(i) = (first until i).exists(j => ok(j) && known.contains(word.substring(j, i)))
      }
      ok(n)
    }
    words.filter(compound).toList
  }
}
