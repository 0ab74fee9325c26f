object Solution {
  def partitionString(s: String): Int = {
    var pieces = 1
    var mask = 0 // bit c is set when letter c is in the current piece
    for (ch <- s) {
      val bit = 1 << (ch - 'a')
      if ((mask & bit) != 0) {
        // The letter would repeat: close the piece; the letter opens the next one.
        pieces += 1
        mask = 0
      }
      mask |= bit
    }
    pieces
  }
}
