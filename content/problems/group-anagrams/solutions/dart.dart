class Solution {
  List<List<String>> groupAnagrams(List<String> strs) {
    final groups = <String, List<String>>{};
    final a = 'a'.codeUnitAt(0);
    for (final word in strs) {
      final counts = List<int>.filled(26, 0);
      for (final unit in word.codeUnits) {
        counts[unit - a]++;
      }
      // Lists compare by identity, so the key is the counts joined with a separator.
      groups.putIfAbsent(counts.join(','), () => []).add(word);
    }
    return groups.values.toList();
  }
}
