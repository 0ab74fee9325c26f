class TrieNode {
  final List<TrieNode?> children = List.filled(26, null); // one slot per letter a-z
  bool isWord = false;
}

class Trie {
  final TrieNode _root = TrieNode();

  void insert(String word) {
    var node = _root;
    for (final code in word.codeUnits) {
      node = node.children[code - 97] ??= TrieNode();
    }
    node.isWord = true;
  }

  bool search(String word) => _find(word)?.isWord ?? false;

  bool startsWith(String prefix) => _find(prefix) != null;

  // The node that text leads to, or null when the path breaks off.
  TrieNode? _find(String text) {
    TrieNode? node = _root;
    for (final code in text.codeUnits) {
      node = node!.children[code - 97];
      if (node == null) return null;
    }
    return node;
  }
}
