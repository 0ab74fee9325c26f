class TrieNode {
  final List<TrieNode?> children = List.filled(26, null);
  bool isWord = false;
}

class Solution {
  int minExtraChar(String s, List<String> dictionary) {
    final root = TrieNode();
    for (final word in dictionary) {
      var node = root;
      for (final code in word.codeUnits) {
        node = node.children[code - 97] ??= TrieNode();
      }
      node.isWord = true;
    }

    final n = s.length;
    final best = List<int>.filled(n + 1, 0); // best[i]: fewest leftovers in s[i..]
    for (var i = n - 1; i >= 0; i--) {
      best[i] = best[i + 1] + 1; // leave s[i] over
      TrieNode? node = root;
      for (var j = i; j < n; j++) {
        node = node!.children[s.codeUnitAt(j) - 97];
        if (node == null) break; // no word starts with s[i..j]
        if (node.isWord) best[i] = min(best[i], best[j + 1]);
      }
    }
    return best[0];
  }
}
