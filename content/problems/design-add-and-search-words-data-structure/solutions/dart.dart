class TrieNode {
  final List<TrieNode?> children = List.filled(26, null); // one slot per letter a-z
  bool isWord = false;
}

class WordDictionary {
  final TrieNode _root = TrieNode();

  void addWord(String word) {
    var node = _root;
    for (final code in word.codeUnits) {
      node = node.children[code - 97] ??= TrieNode();
    }
    node.isWord = true;
  }

  bool search(String word) => _matches(word, _root, 0);

  bool _matches(String word, TrieNode node, int i) {
    if (i == word.length) return node.isWord;
    if (word[i] == '.') {
      // A dot may stand for any letter the trie has here; one matching branch is enough.
      return node.children.any((child) => child != null && _matches(word, child, i + 1));
    }
    final child = node.children[word.codeUnitAt(i) - 97];
    return child != null && _matches(word, child, i + 1);
  }
}
