class Solution {
  int minTime(int n, List<List<int>> edges, List<bool> hasApple) {
    final graph = List.generate(n, (_) => <int>[]);
    for (final e in edges) {
      graph[e[0]].add(e[1]);
      graph[e[1]].add(e[0]);
    }

    // Breadth-first order from the root: parents always come before their children.
    final parent = List<int>.filled(n, -1);
    final order = <int>[0];
    for (var head = 0; head < order.length; head++) {
      final v = order[head];
      for (final w in graph[v]) {
        if (w != parent[v]) {
          parent[w] = v;
          order.add(w);
        }
      }
    }

    // Backwards, every child is settled before its parent.
    final needed = List<bool>.of(hasApple);
    var seconds = 0;
    for (var i = n - 1; i > 0; i--) {
      final v = order[i];
      if (needed[v]) {
        seconds += 2;
        needed[parent[v]] = true;
      }
    }
    return seconds;
  }
}
