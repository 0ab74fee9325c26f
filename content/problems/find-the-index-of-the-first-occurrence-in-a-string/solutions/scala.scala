object Solution {
  def strStr(haystack: String, needle: String): Int = {
    val m = needle.length
    // border(i): length of the longest proper prefix of needle(0..i) that is also its suffix
    val border = new Array[Int](m)
    var k = 0
    for (i <- 1 until m) {
      while (k > 0 && needle(i) != needle(k)) k = border(k - 1)
      if (needle(i) == needle(k)) k += 1
      border(i) = k
    }

    k = 0 // letters of needle matched so far
    var i = 0
    while (i < haystack.length) {
      while (k > 0 && haystack(i) != needle(k)) k = border(k - 1) // keep the longest part that can still grow
      if (haystack(i) == needle(k)) k += 1
      if (k == m) return i - m + 1
      i += 1
    }
    -1
  }
}
