class Solution {
  String mergeAlternately(String word1, String word2) {
    final shared = min(word1.length, word2.length);
    final merged = StringBuffer();
    for (var i = 0; i < shared; i++) {
      merged..write(word1[i])..write(word2[i]);
    }
    // At most one of the two tails is non-empty.
    merged..write(word1.substring(shared))..write(word2.substring(shared));
    return merged.toString();
  }
}
