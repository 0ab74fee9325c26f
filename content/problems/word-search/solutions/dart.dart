class Solution {
  bool exist(List<List<String>> board, String word) {
    final rows = board.length, cols = board[0].length;
    if (word.length > rows * cols) return false;

    final have = <String, int>{};
    for (final row in board) {
      for (final ch in row) {
        have[ch] = (have[ch] ?? 0) + 1;
      }
    }
    final need = <String, int>{};
    for (final ch in word.split('')) {
      need[ch] = (need[ch] ?? 0) + 1;
      if (need[ch]! > (have[ch] ?? 0)) return false; // needed more often than the board has it
    }

    // start from the rarer end; a path read backwards is still a path
    var target = word;
    if (have[word[0]]! > have[word[word.length - 1]]!) {
      target = word.split('').reversed.join();
    }

    bool trace(int r, int c, int i) {
      if (i == target.length) return true;
      if (r < 0 || r >= rows || c < 0 || c >= cols || board[r][c] != target[i]) return false;
      board[r][c] = '#'; // on the path: matches no letter
      final found = trace(r + 1, c, i + 1) ||
          trace(r - 1, c, i + 1) ||
          trace(r, c + 1, i + 1) ||
          trace(r, c - 1, i + 1);
      board[r][c] = target[i]; // put the letter back
      return found;
    }

    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < cols; c++) {
        if (trace(r, c, 0)) return true;
      }
    }
    return false;
  }
}
