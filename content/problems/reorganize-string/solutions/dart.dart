class Solution {
  String reorganizeString(String s) {
    final n = s.length;
    final count = <String, int>{};
    for (final ch in s.split('')) {
      count[ch] = (count[ch] ?? 0) + 1;
    }
    final most = count.keys.reduce((a, b) => count[b]! > count[a]! ? b : a);
    if (count[most]! > (n + 1) ~/ 2) return '';
    final row = List<String>.filled(n, '');
    var pos = 0;
    // The most frequent letter first, so it never crosses from the even to the odd positions.
    for (final letter in [most, ...count.keys.where((c) => c != most)]) {
      for (var k = 0; k < count[letter]!; k++) {
        if (pos >= n) pos = 1;
        row[pos] = letter;
        pos += 2;
      }
    }
    return row.join();
  }
}
