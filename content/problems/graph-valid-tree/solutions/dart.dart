class Solution {
  bool validTree(int n, List<List<int>> edges) {
    if (edges.length != n - 1) return false; // a tree on n computers has exactly n - 1 cables
    final adj = List.generate(n, (_) => <int>[]);
    for (final e in edges) {
      adj[e[0]].add(e[1]);
      adj[e[1]].add(e[0]);
    }
    final seen = List.filled(n, false);
    seen[0] = true;
    var reached = 1;
    final queue = Queue<int>.of([0]);
    while (queue.isNotEmpty) {
      for (final next in adj[queue.removeFirst()]) {
        if (!seen[next]) {
          seen[next] = true;
          reached++;
          queue.add(next);
        }
      }
    }
    // With n - 1 cables, connected means loop-free as well.
    return reached == n;
  }
}
