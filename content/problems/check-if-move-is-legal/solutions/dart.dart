class Solution {
  bool checkMove(List<List<String>> board, int rMove, int cMove, String color) {
    final opponent = color == 'W' ? 'B' : 'W';
    bool inside(int r, int c) => r >= 0 && r < 8 && c >= 0 && c < 8;
    for (var dr = -1; dr <= 1; dr++) {
      for (var dc = -1; dc <= 1; dc++) {
        if (dr == 0 && dc == 0) continue;
        var r = rMove + dr, c = cMove + dc, stepped = 0;
        while (inside(r, c) && board[r][c] == opponent) {
          r += dr;
          c += dc;
          stepped++;
        }
        // The first square that is not the opponent's must be ours, after at least one of theirs.
        if (stepped > 0 && inside(r, c) && board[r][c] == color) return true;
      }
    }
    return false;
  }
}
