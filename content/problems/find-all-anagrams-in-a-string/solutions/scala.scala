object Solution {
  def findAnagrams(s: String, p: String): List[Int] = {
    val m = p.length
    if (m > s.length) return Nil
    val need = new Array[Int](26)
    val window = new Array[Int](26)
    for (i <- 0 until m) {
      need(p(i) - 'a') += 1
      window(s(i) - 'a') += 1
    }
    var matched = (0 until 26).count(c => window(c) == need(c)) // letters whose counts agree

    def change(c: Int, by: Int): Unit = {
      if (window(c) == need(c)) matched -= 1
      window(c) += by
      if (window(c) == need(c)) matched += 1
    }

    val found = mutable.ListBuffer[Int]()
    if (matched == 26) found += 0
    for (i <- m until s.length) {
      change(s(i) - 'a', 1)      // the letter entering on the right
      change(s(i - m) - 'a', -1) // the letter leaving on the left
      if (matched == 26) found += i - m + 1
    }
    found.toList
  }
}
