class Solution {
  List<int> shortestAlternatingPaths(int n, List<List<int>> redEdges, List<List<int>> blueEdges) {
    // out[colour][stop]: where the legs of that colour lead.
    final out = List.generate(2, (_) => List.generate(n, (_) => <int>[]));
    for (final e in redEdges) {
      out[0][e[0]].add(e[1]);
    }
    for (final e in blueEdges) {
      out[1][e[0]].add(e[1]);
    }

    // dist[c][x]: fewest legs to x arriving by colour c; -1 while unreached.
    final dist = List.generate(2, (_) => List.filled(n, -1));
    dist[0][0] = 0;
    dist[1][0] = 0;
    final queue = Queue<List<int>>()
      ..add([0, 0])
      ..add([0, 1]);
    while (queue.isNotEmpty) {
      final state = queue.removeFirst();
      final x = state[0], last = state[1], next = 1 - last;
      for (final y in out[next][x]) {
        if (dist[next][y] == -1) {
          dist[next][y] = dist[last][x] + 1;
          queue.add([y, next]);
        }
      }
    }

    return List.generate(n, (x) {
      final a = dist[0][x], b = dist[1][x];
      if (a == -1) return b;
      if (b == -1) return a;
      return min(a, b);
    });
  }
}
