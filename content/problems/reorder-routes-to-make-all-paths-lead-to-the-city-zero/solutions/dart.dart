class Solution {
  int minReorder(int n, List<List<int>> connections) {
    final adj = List.generate(n, (_) => <List<int>>[]);
    for (final road in connections) {
      adj[road[0]].add([road[1], 1]); // follows the arrow, away from town 0
      adj[road[1]].add([road[0], 0]); // against it, towards town 0
    }
    final visited = List<bool>.filled(n, false);
    visited[0] = true;
    final stack = <int>[0];
    var flips = 0;
    while (stack.isNotEmpty) {
      final town = stack.removeLast();
      for (final edge in adj[town]) {
        if (!visited[edge[0]]) {
          visited[edge[0]] = true;
          flips += edge[1];
          stack.add(edge[0]);
        }
      }
    }
    return flips;
  }
}
