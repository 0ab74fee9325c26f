class Solution {
  void reverseString(List<String> s) {
    for (var left = 0, right = s.length - 1; left < right; left++, right--) {
      final held = s[left];
      s[left] = s[right];
      s[right] = held;
    }
  }
}
