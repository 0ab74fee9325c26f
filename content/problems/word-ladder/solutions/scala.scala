object Solution {
  def ladderLength(beginWord: String, endWord: String, wordList: List[String]): Int = {
    val unused = mutable.HashSet(wordList: _*)
    if (!unused.remove(endWord)) return 0
    unused.remove(beginWord)

    var front = mutable.HashSet(beginWord)
    var back = mutable.HashSet(endWord)
    var length = 1
    while (front.nonEmpty && back.nonEmpty) {
      if (front.size > back.size) { // grow the smaller side
        val t = front
        front = back
        back = t
      }
      length += 1
      val following = mutable.HashSet[String]()
      for (word <- front) {
        val letters = word.toCharArray
        for (i <- letters.indices) {
          val original = letters(i)
          for (c <- 'a' to 'z' if c != original) {
            letters(i) = c
            val candidate = new String(letters)
            if (back.contains(candidate)) return length // the two halves join here
            if (unused.remove(candidate)) following += candidate
          }
          letters(i) = original
        }
      }
      front = following
    }
    0
  }
}
