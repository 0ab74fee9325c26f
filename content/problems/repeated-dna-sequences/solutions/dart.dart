class Solution {
  List<String> findRepeatedDnaSequences(String s) {
    const mask = (1 << 20) - 1; // twenty bits: the last ten letters, two bits each
    final counts = <int, int>{};
    final result = <String>[];
    var code = 0;
    for (var i = 0; i < s.length; i++) {
      code = ((code << 2) | 'ACGT'.indexOf(s[i])) & mask;
      if (i < 9) continue;
      final count = (counts[code] ?? 0) + 1;
      counts[code] = count;
      // The second sighting is the one moment a repeat is recognised.
      if (count == 2) result.add(s.substring(i - 9, i + 1));
    }
    return result;
  }
}
