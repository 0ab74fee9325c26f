object Solution {
  def groupAnagrams(strs: Array[String]): List[List[String]] = {
    // An Array compares by identity, so the counts become a List, which compares by content.
    def key(word: String): List[Int] = {
      val counts = new Array[Int](26)
      word.foreach(c => counts(c - 'a') += 1)
      counts.toList
    }
    strs.groupBy(key).values.map(_.toList).toList
  }
}
