class Solution {
  void solve(List<List<String>> board) {
    final rows = board.length, cols = board[0].length;
    const dirs = [
      [1, 0],
      [-1, 0],
      [0, 1],
      [0, -1]
    ];
    final stack = <List<int>>[];
    for (var r = 0; r < rows; r++) {
      for (var c = 0; c < cols; c++) {
        final onBorder = r == 0 || r == rows - 1 || c == 0 || c == cols - 1;
        if (onBorder && board[r][c] == 'O') {
          board[r][c] = 'S'; // safe: connected to the border
          stack.add([r, c]);
        }
      }
    }
    while (stack.isNotEmpty) {
      final cell = stack.removeLast();
      for (final d in dirs) {
        final ny = cell[0] + d[0], nx = cell[1] + d[1];
        if (ny >= 0 && ny < rows && nx >= 0 && nx < cols && board[ny][nx] == 'O') {
          board[ny][nx] = 'S';
          stack.add([ny, nx]);
        }
      }
    }
    // Any 'O' left was never reached from the border, so it is captured.
    for (final row in board) {
      for (var c = 0; c < cols; c++) {
        row[c] = row[c] == 'S' ? 'O' : 'X';
      }
    }
  }
}
