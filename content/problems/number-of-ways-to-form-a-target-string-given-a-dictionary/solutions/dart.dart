class Solution {
  int numWays(List<String> words, String target) {
    const mod = 1000000007;
    final columns = words[0].length, t = target.length;
    // count[c][x]: strips with letter x in column c
    final count = List.generate(columns, (_) => List.filled(26, 0));
    for (final word in words) {
      for (var c = 0; c < columns; c++) {
        count[c][word.codeUnitAt(c) - 97]++;
      }
    }

    // ways[i]: ways to spell the first i letters from the columns seen so far
    final ways = List.filled(t + 1, 0);
    ways[0] = 1;
    for (var c = 0; c < columns; c++) {
      // downwards, so ways[i - 1] still excludes column c
      for (var i = c + 1 < t ? c + 1 : t; i >= 1; i--) {
        ways[i] = (ways[i] + ways[i - 1] * count[c][target.codeUnitAt(i - 1) - 97]) % mod;
      }
    }
    return ways[t];
  }
}
