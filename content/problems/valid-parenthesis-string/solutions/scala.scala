object Solution {
  def checkValidString(s: String): Boolean = {
    var low = 0 // every open count from low to high is possible
    var high = 0
    for (ch <- s) {
      low += (if (ch == '(') 1 else -1)
      high += (if (ch == ')') -1 else 1)
      if (high < 0) return false // too many ')' even if every star opens
      low = math.max(low, 0)
    }
    low == 0
  }
}
