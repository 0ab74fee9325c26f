class Solution {
  int totalNQueens(int n) {
    final full = (1 << n) - 1;

    int count(int cols, int downRight, int downLeft) {
      if (cols == full) return 1;
      var ways = 0;
      var free = full & ~(cols | downRight | downLeft);
      while (free != 0) {
        final bit = free & -free; // the lowest free column
        free ^= bit;
        // Diagonal attacks move one column further with every row.
        ways += count(cols | bit, ((downRight | bit) << 1) & full, (downLeft | bit) >> 1);
      }
      return ways;
    }

    int fromTop(int col) {
      final bit = 1 << col;
      return count(bit, (bit << 1) & full, bit >> 1);
    }

    // A mirrored placement starts in the mirrored column, so the left half counts twice.
    var total = 0;
    for (var col = 0; col < n ~/ 2; col++) {
      total += 2 * fromTop(col);
    }
    if (n.isOdd) total += fromTop(n ~/ 2);
    return total;
  }
}
