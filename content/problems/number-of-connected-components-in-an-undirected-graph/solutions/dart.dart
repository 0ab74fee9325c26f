class Solution {
  int countComponents(int n, List<List<int>> edges) {
    final adj = List.generate(n, (_) => <int>[]);
    for (final e in edges) {
      adj[e[0]].add(e[1]);
      adj[e[1]].add(e[0]);
    }
    final visited = List.filled(n, false);
    var count = 0;
    for (var s = 0; s < n; s++) {
      if (visited[s]) continue;
      count++; // s is the first exchange seen of a new network
      visited[s] = true;
      final queue = Queue<int>.of([s]);
      while (queue.isNotEmpty) {
        for (final next in adj[queue.removeFirst()]) {
          if (!visited[next]) {
            visited[next] = true;
            queue.add(next);
          }
        }
      }
    }
    return count;
  }
}
