object Solution {
  def hasAllCodes(s: String, k: Int): Boolean = {
    var need = 1 << k
    // Fewer windows than codes: some code must be missing.
    if (s.length - k + 1 < need) return false
    val mask = need - 1 // keeps the last k digits
    val seen = new Array[Boolean](need)
    var code = 0
    var i = 0
    while (i < s.length && need > 0) {
      code = ((code << 1) | (s(i) - '0')) & mask
      if (i >= k - 1 && !seen(code)) {
        seen(code) = true
        need -= 1
      }
      i += 1
    }
    need == 0
  }
}
