object Solution {
  def suggestedProducts(products: Array[String], searchWord: String): List[List[String]] = {
    val ordered = products.sorted
    var lo = 0
    var hi = ordered.length - 1
    // Inside the window every word already agrees with the first i letters.
    def matches(word: String, i: Int): Boolean = i < word.length && word.charAt(i) == searchWord.charAt(i)
    searchWord.indices.map { i =>
      while (lo <= hi && !matches(ordered(lo), i)) lo += 1
      while (lo <= hi && !matches(ordered(hi), i)) hi -= 1
      ordered.slice(lo, math.min(lo + 3, hi + 1)).toList
    }.toList
  }
}
