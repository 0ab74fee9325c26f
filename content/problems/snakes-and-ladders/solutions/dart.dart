class Solution {
  int snakesAndLadders(List<List<int>> board) {
    final n = board.length, last = n * n;
    // jump[s] is the cell of square s: rows read from the bottom, every second one right to left.
    final jump = <int>[0];
    var i = 0;
    for (final row in board.reversed) {
      jump.addAll(i % 2 == 0 ? row : row.reversed);
      i++;
    }
    final moves = List<int>.filled(last + 1, -1);
    moves[1] = 0;
    final queue = Queue<int>()..add(1);
    while (queue.isNotEmpty) {
      final s = queue.removeFirst();
      if (s == last) return moves[s];
      for (var t = s + 1; t <= min(s + 6, last); t++) {
        // One jump at most: the move ends where the snake or ladder on t leads.
        final dest = jump[t] != -1 ? jump[t] : t;
        if (moves[dest] == -1) {
          moves[dest] = moves[s] + 1;
          queue.add(dest);
        }
      }
    }
    return -1;
  }
}
