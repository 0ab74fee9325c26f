object Solution {
  def reverseString(s: Array[Char]): Unit = {
    var left = 0
    var right = s.length - 1
    while (left < right) {
      val held = s(left)
      s(left) = s(right)
      s(right) = held
      left += 1
      right -= 1
    }
  }
}
