class Solution {
  bool isBipartite(List<List<int>> graph) {
    final team = List.filled(graph.length, -1); // -1 means not placed yet
    final queue = Queue<int>();
    for (var start = 0; start < graph.length; start++) {
      if (team[start] != -1) continue;
      team[start] = 0; // a new part: either team will do
      queue.add(start);
      while (queue.isNotEmpty) {
        final u = queue.removeFirst();
        for (final v in graph[u]) {
          if (team[v] == -1) {
            team[v] = 1 - team[u]; // forced: the other team
            queue.add(v);
          } else if (team[v] == team[u]) {
            return false;
          }
        }
      }
    }
    return true;
  }
}
