class Solution {
  int lengthOfLongestSubstring(String s) {
    final last = <String, int>{}; // character -> index of its latest occurrence
    var left = 0;
    var best = 0;
    for (var right = 0; right < s.length; right++) {
      final seen = last[s[right]];
      if (seen != null && seen >= left) {
        left = seen + 1; // jump just past the copy inside the window
      }
      last[s[right]] = right;
      best = max(best, right - left + 1);
    }
    return best;
  }
}
