class Solution {
  List<int> findSmallestSetOfVertices(int n, List<List<int>> edges) {
    final hasIncoming = List.filled(n, false);
    for (final e in edges) {
      hasIncoming[e[1]] = true; // someone can pass the news to e[1]
    }
    return [for (var v = 0; v < n; v++) if (!hasIncoming[v]) v];
  }
}
