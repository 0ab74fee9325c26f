class Solution {
  // Dijkstra where a route costs its steepest step instead of the sum of its steps.
  int minimumEffortPath(List<List<int>> heights) {
    final rows = heights.length, cols = heights[0].length;
    const unreached = 1 << 30;
    final effort = List.generate(rows, (_) => List.filled(cols, unreached));
    effort[0][0] = 0;

    // A binary min-heap of [effort, row, column] entries.
    final heap = <List<int>>[];
    void swap(int a, int b) {
      final tmp = heap[a];
      heap[a] = heap[b];
      heap[b] = tmp;
    }

    void push(List<int> item) {
      heap.add(item);
      var i = heap.length - 1;
      while (i > 0 && heap[(i - 1) ~/ 2][0] > heap[i][0]) {
        swap(i, (i - 1) ~/ 2);
        i = (i - 1) ~/ 2;
      }
    }

    List<int> pop() {
      final top = heap[0];
      final last = heap.removeLast();
      if (heap.isNotEmpty) {
        heap[0] = last;
        var i = 0;
        while (true) {
          var m = i;
          for (final ch in [2 * i + 1, 2 * i + 2]) {
            if (ch < heap.length && heap[ch][0] < heap[m][0]) m = ch;
          }
          if (m == i) break;
          swap(i, m);
          i = m;
        }
      }
      return top;
    }

    const dirs = [
      [1, 0],
      [-1, 0],
      [0, 1],
      [0, -1],
    ];
    push([0, 0, 0]);
    while (heap.isNotEmpty) {
      final top = pop();
      final e = top[0], r = top[1], c = top[2];
      if (r == rows - 1 && c == cols - 1) return e;
      if (e > effort[r][c]) continue; // a better route to this square was already handled
      for (final d in dirs) {
        final nr = r + d[0], nc = c + d[1];
        if (nr < 0 || nr >= rows || nc < 0 || nc >= cols) continue;
        final next = max(e, (heights[nr][nc] - heights[r][c]).abs());
        if (next < effort[nr][nc]) {
          effort[nr][nc] = next;
          push([next, nr, nc]);
        }
      }
    }
    return 0;
  }
}
