object Solution {
  def checkInclusion(s1: String, s2: String): Boolean = {
    val m = s1.length
    if (m > s2.length) return false
    val need = new Array[Int](26)
    val have = new Array[Int](26)
    s1.foreach(ch => need(ch - 'a') += 1)
    var matches = need.count(_ == 0) // letters whose counts agree; the empty stretch agrees on absent ones
    // Changes one letter's count by delta and keeps matches up to date.
    def move(c: Int, delta: Int): Unit = {
      if (have(c) == need(c)) matches -= 1
      have(c) += delta
      if (have(c) == need(c)) matches += 1
    }
    s2.indices.exists { i =>
      move(s2(i) - 'a', 1)
      if (i >= m) move(s2(i - m) - 'a', -1) // the letter that just left
      matches == 26
    }
  }
}
