class Solution {
  bool isAlienSorted(List<String> words, String order) {
    final rank = List<int>.filled(26, 0);
    for (var i = 0; i < order.length; i++) {
      rank[order.codeUnitAt(i) - 97] = i;
    }

    bool outOfOrder(String a, String b) {
      final len = a.length < b.length ? a.length : b.length;
      for (var i = 0; i < len; i++) {
        final x = a.codeUnitAt(i), y = b.codeUnitAt(i);
        if (x != y) return rank[x - 97] > rank[y - 97];
      }
      // No differing letter: a longer first word means the second is its prefix.
      return a.length > b.length;
    }

    for (var k = 0; k + 1 < words.length; k++) {
      if (outOfOrder(words[k], words[k + 1])) return false;
    }
    return true;
  }
}
