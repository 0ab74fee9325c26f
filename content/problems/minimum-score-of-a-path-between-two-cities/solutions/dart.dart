class Solution {
  int minScore(int n, List<List<int>> roads) {
    // graph[city]: pairs [neighbour, length].
    final graph = List.generate(n + 1, (_) => <List<int>>[]);
    for (final r in roads) {
      graph[r[0]].add([r[1], r[2]]);
      graph[r[1]].add([r[0], r[2]]);
    }

    final visited = List.filled(n + 1, false);
    visited[1] = true;
    final queue = Queue<int>()..add(1);
    var best = 1 << 30;
    while (queue.isNotEmpty) {
      for (final edge in graph[queue.removeFirst()]) {
        best = min(best, edge[1]); // every road of the region passes through here
        if (!visited[edge[0]]) {
          visited[edge[0]] = true;
          queue.add(edge[0]);
        }
      }
    }
    return best;
  }
}
