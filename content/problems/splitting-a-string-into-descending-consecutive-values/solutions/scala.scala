object Solution {
  // No first piece of a valid split reaches this value: its successor would need more digits than remain.
  private val Limit = 10000000000L

  def splitString(s: String): Boolean = {
    val digits = s.map(_ - '0')
    val n = digits.length

    // Can digits[start..] be cut into previous - 1, previous - 2, ...?
    def restFollows(start: Int, previous: Long): Boolean = {
      if (start == n) return true
      var value = 0L
      for (end <- start until n) {
        value = value * 10 + digits(end)
        if (value == previous - 1 && restFollows(end + 1, value)) return true
        if (value >= previous) return false // more digits only make it larger
      }
      false
    }

    var first = 0L
    for (end <- 0 until n - 1) { // the first piece leaves at least one digit
      first = first * 10 + digits(end)
      if (first >= Limit) return false
      if (restFollows(end + 1, first)) return true
    }
    false
  }
}
