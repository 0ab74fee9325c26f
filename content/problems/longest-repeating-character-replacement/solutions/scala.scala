object Solution {
  def characterReplacement(s: String, k: Int): Int = {
    val counts = new Array[Int](26)
    var top = 0 // highest count one letter has reached in any window so far
    var left = 0
    for (right <- s.indices) {
      val letter = s(right) - 'A'
      counts(letter) += 1
      top = top max counts(letter)
      if (right - left + 1 - top > k) {
        // Not enough repaints for a longer window: slide one step instead of growing.
        counts(s(left) - 'A') -= 1
        left += 1
      }
    }
    s.length - left
  }
}
