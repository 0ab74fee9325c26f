class Solution {
  bool wordPattern(String pattern, String s) {
    final words = s.split(' ');
    if (words.length != pattern.length) return false;
    final wordOf = <String, String>{};
    final letterOf = <String, String>{};
    for (var i = 0; i < words.length; i++) {
      final letter = pattern[i];
      final word = words[i];
      // putIfAbsent keeps an existing entry, so both must agree with this position.
      if (wordOf.putIfAbsent(letter, () => word) != word) return false;
      if (letterOf.putIfAbsent(word, () => letter) != letter) return false;
    }
    return true;
  }
}
