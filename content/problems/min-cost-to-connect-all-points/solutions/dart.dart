class Solution {
  // Prim's algorithm with a plain array: on a complete graph it beats a heap and stores no edge list.
  int minCostConnectPoints(List<List<int>> points) {
    final n = points.length;
    final inTree = List.filled(n, false);
    // Cheapest cable from each outside lamp to the tree; -1 stands for "none yet".
    final best = List.filled(n, -1);
    best[0] = 0;
    var total = 0;
    for (var step = 0; step < n; step++) {
      var p = -1;
      for (var i = 0; i < n; i++) {
        if (inTree[i] || best[i] < 0) continue;
        if (p == -1 || best[i] < best[p]) p = i;
      }
      inTree[p] = true;
      total += best[p];
      for (var i = 0; i < n; i++) {
        if (inTree[i]) continue;
        final d = (points[i][0] - points[p][0]).abs() + (points[i][1] - points[p][1]).abs();
        if (best[i] < 0 || d < best[i]) best[i] = d;
      }
    }
    return total;
  }
}
