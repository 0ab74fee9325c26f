class Solution {
  String longestCommonPrefix(List<String> strs) {
    final first = strs[0];
    for (var i = 0; i < first.length; i++) {
      for (final s in strs.skip(1)) {
        // Column i ends the prefix if s is too short or differs here.
        if (i == s.length || s[i] != first[i]) return first.substring(0, i);
      }
    }
    return first;
  }
}
