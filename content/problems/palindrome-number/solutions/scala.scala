object Solution {
  def isPalindrome(x: Int): Boolean = {
    // negatives and numbers ending in 0 (other than 0) cannot read the same backwards
    if (x < 0 || (x % 10 == 0 && x != 0)) return false
    var rest = x
    var reversedHalf = 0 // holds about half the digits, so it cannot overflow
    while (rest > reversedHalf) {
      reversedHalf = reversedHalf * 10 + rest % 10
      rest /= 10
    }
    // an odd digit count leaves the middle digit at the end of reversedHalf
    rest == reversedHalf || rest == reversedHalf / 10
  }
}
