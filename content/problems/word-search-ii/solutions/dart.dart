class TrieNode {
  final List<TrieNode?> children = List.filled(26, null);
  int live = 0; // children still in the trie
  String? word; // the word that ends here, until it is found
}

class Solution {
  List<String> findWords(List<List<String>> board, List<String> words) {
    final root = TrieNode();
    for (final word in words) {
      var node = root;
      for (final code in word.codeUnits) {
        var child = node.children[code - 97];
        if (child == null) {
          child = TrieNode();
          node.children[code - 97] = child;
          node.live++;
        }
        node = child;
      }
      node.word = word;
    }

    final rows = board.length, cols = board[0].length;
    final found = <String>[];
    int slot(String letter) => letter.codeUnitAt(0) - 97;

    void explore(int r, int c, TrieNode parent) {
      final letter = board[r][c];
      final node = parent.children[slot(letter)]!;
      final word = node.word;
      if (word != null) {
        found.add(word);
        node.word = null; // report each word once
      }
      board[r][c] = '#'; // used on the current path
      for (final (nr, nc) in [(r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)]) {
        if (nr < 0 || nc < 0 || nr >= rows || nc >= cols) continue;
        final next = board[nr][nc];
        if (next != '#' && node.children[slot(next)] != null) explore(nr, nc, node);
      }
      board[r][c] = letter;
      if (node.word == null && node.live == 0) {
        // Nothing left to find below this node.
        parent.children[slot(letter)] = null;
        parent.live--;
      }
    }

    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < cols; c++) {
        if (root.children[slot(board[r][c])] != null) explore(r, c, root);
      }
    }
    return found;
  }
}
