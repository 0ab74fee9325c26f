object Solution {
  def countPalindromicSubsequence(s: String): Int = {
    val right = new Array[Int](26)
    var rightMask = 0
    for (ch <- s) {
      right(ch - 'a') += 1
      rightMask |= 1 << (ch - 'a')
    }
    var leftMask = 0
    val found = new Array[Int](26) // found(m) has bit o set once o, m, o has been seen
    for (ch <- s) {
      val m = ch - 'a'
      right(m) -= 1
      if (right(m) == 0) rightMask &= ~(1 << m)
      // Every letter on both sides of this position can be the outer one.
      found(m) |= leftMask & rightMask
      leftMask |= 1 << m
    }
    found.map(Integer.bitCount).sum
  }
}
