class Solution {
  int distinctNames(List<String> ideas) {
    final mask = <String, int>{}; // ending -> bit c set when letter c precedes it
    for (final idea in ideas) {
      final ending = idea.substring(1);
      mask[ending] = (mask[ending] ?? 0) | (1 << (idea.codeUnitAt(0) - 97));
    }
    // free[a][b]: ideas starting with a whose ending does not already follow b.
    final free = List.generate(26, (_) => List<int>.filled(26, 0));
    for (final idea in ideas) {
      final a = idea.codeUnitAt(0) - 97;
      final m = mask[idea.substring(1)]!;
      for (var b = 0; b < 26; b++) {
        if ((m >> b) & 1 == 0) free[a][b]++;
      }
    }
    var total = 0; // Dart's int is 64 bits, enough past 2^31
    for (var a = 0; a < 26; a++) {
      for (var b = 0; b < 26; b++) {
        if (a != b) total += free[a][b] * free[b][a];
      }
    }
    return total;
  }
}
