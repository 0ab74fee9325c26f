object Solution {
  def mergeAlternately(word1: String, word2: String): String = {
    val shared = math.min(word1.length, word2.length)
    val merged = new StringBuilder(word1.length + word2.length)
    for ((a, b) <- word1.zip(word2)) merged.append(a).append(b)
    // At most one of the two tails is non-empty.
    merged.append(word1.substring(shared)).append(word2.substring(shared))
    merged.toString
  }
}
