class Solution {
  int minDeletions(String s) {
    final counts = List<int>.filled(26, 0);
    for (final unit in s.codeUnits) {
      counts[unit - 97]++;
    }
    final top = counts.reduce(max);
    final letters = List<int>.filled(top + 1, 0); // letters[f]: how many letters occur f times
    for (final count in counts) {
      letters[count]++;
    }
    var deletions = 0;
    for (var f = top; f > 0; f--) {
      if (letters[f] > 1) {
        final extra = letters[f] - 1; // one letter keeps this level, the rest drop one
        deletions += extra;
        letters[f - 1] += extra;
      }
    }
    return deletions;
  }
}
