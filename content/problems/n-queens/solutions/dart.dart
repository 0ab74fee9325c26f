class Solution {
  List<List<String>> solveNQueens(int n) {
    final full = (1 << n) - 1;
    final boards = <List<String>>[];
    final queenCol = List<int>.filled(n, 0);

    void place(int row, int cols, int downRight, int downLeft) {
      if (cols == full) {
        boards.add([for (final c in queenCol) '.' * c + 'Q' + '.' * (n - c - 1)]);
        return;
      }
      var free = full & ~(cols | downRight | downLeft);
      while (free != 0) {
        final bit = free & -free; // the lowest free column
        free ^= bit;
        queenCol[row] = bit.bitLength - 1;
        // Diagonal attacks move one column further with every row.
        place(row + 1, cols | bit, ((downRight | bit) << 1) & full, (downLeft | bit) >> 1);
      }
    }

    place(0, 0, 0, 0);
    return boards;
  }
}
