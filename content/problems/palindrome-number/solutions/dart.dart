class Solution {
  bool isPalindrome(int x) {
    // negatives and numbers ending in 0 (other than 0) cannot read the same backwards
    if (x < 0 || (x % 10 == 0 && x != 0)) return false;
    var rest = x;
    var reversedHalf = 0;
    while (rest > reversedHalf) {
      reversedHalf = reversedHalf * 10 + rest % 10;
      rest ~/= 10;
    }
    // an odd digit count leaves the middle digit at the end of reversedHalf
    return rest == reversedHalf || rest == reversedHalf ~/ 10;
  }
}
