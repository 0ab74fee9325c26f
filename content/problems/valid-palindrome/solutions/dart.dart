class Solution {
  bool isPalindrome(String s) {
    final alnum = RegExp(r'[a-zA-Z0-9]');
    var left = 0, right = s.length - 1;
    while (left < right) {
      if (!alnum.hasMatch(s[left])) {
        left++;
      } else if (!alnum.hasMatch(s[right])) {
        right--;
      } else if (s[left].toLowerCase() != s[right].toLowerCase()) {
        return false;
      } else {
        left++;
        right--;
      }
    }
    return true;
  }
}
