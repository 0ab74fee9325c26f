class Solution {
  bool wordBreak(String s, List<String> wordDict) {
    final words = wordDict.toSet();
    final lengths = wordDict.map((w) => w.length).toSet().toList()..sort();
    final n = s.length;
    final splits = List<bool>.filled(n + 1, false); // splits[end]: s[0, end) splits into words
    splits[0] = true;
    for (var end = 1; end <= n; end++) {
      for (final size in lengths) {
        if (size > end) break;
        if (splits[end - size] && words.contains(s.substring(end - size, end))) {
          splits[end] = true;
          break;
        }
      }
    }
    return splits[n];
  }
}
