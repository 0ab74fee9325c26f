object Solution {
  def wordBreak(s: String, wordDict: List[String]): Boolean = {
    val words = wordDict.toSet
    val lengths = wordDict.map(_.length).distinct.sorted
    val n = s.length
    val splits = Array.fill(n + 1)(false) // splits(end): s[0, end) splits into words
    splits(0) = true
    for (end <- 1 to n) {
      splits(end) = lengths.takeWhile(_ <= end).exists { size =>
        splits(end - size) && words.contains(s.substring(end - size, end))
      }
    }
    splits(n)
  }
}
