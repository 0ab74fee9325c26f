class Solution {
  bool isValidSudoku(List<List<String>> board) {
    // Bit d - 1 of a mask is set once digit d has appeared in that row, column or box.
    final rows = List<int>.filled(9, 0);
    final cols = List<int>.filled(9, 0);
    final boxes = List<int>.filled(9, 0);
    for (var r = 0; r < 9; r++) {
      for (var c = 0; c < 9; c++) {
        if (board[r][c] == '.') continue;
        final bit = 1 << (int.parse(board[r][c]) - 1);
        final b = (r ~/ 3) * 3 + c ~/ 3;
        if ((rows[r] | cols[c] | boxes[b]) & bit != 0) return false;
        rows[r] |= bit;
        cols[c] |= bit;
        boxes[b] |= bit;
      }
    }
    return true;
  }
}
