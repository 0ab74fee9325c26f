class Solution {
  int maxNumberOfBalloons(String text) {
    Map<String, int> count(String word) {
      final counts = <String, int>{};
      for (final ch in word.split('')) {
        counts[ch] = (counts[ch] ?? 0) + 1;
      }
      return counts;
    }

    final have = count(text);
    final need = count('balloon');
    // The scarcest letter, measured in whole copies of the word, decides.
    return need.entries
        .map((e) => (have[e.key] ?? 0) ~/ e.value)
        .reduce((a, b) => a < b ? a : b);
  }
}
