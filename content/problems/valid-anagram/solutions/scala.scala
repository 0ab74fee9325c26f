object Solution {
  def isAnagram(s: String, t: String): Boolean = {
    if (s.length != t.length) return false
    // One counter per letter: up for s, down for t.
    val counts = new Array[Int](26)
    for (i <- 0 until s.length) {
      counts(s(i) - 'a') += 1
      counts(t(i) - 'a') -= 1
    }
    counts.forall(_ == 0)
  }
}
