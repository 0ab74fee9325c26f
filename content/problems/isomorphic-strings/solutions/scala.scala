object Solution {
  def isIsomorphic(s: String, t: String): Boolean = {
    // lastS(c): 1 + the index where c last appeared in s (0 means not yet)
    val lastS = new Array[Int](128)
    val lastT = new Array[Int](128)
    var i = 0
    while (i < s.length) {
      val a = s(i).toInt
      val b = t(i).toInt
      if (lastS(a) != lastT(b)) return false
      lastS(a) = i + 1
      lastT(b) = i + 1
      i += 1
    }
    true
  }
}
