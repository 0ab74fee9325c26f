class Solution {
  int largestPathValue(String colors, List<List<int>> edges) {
    final n = colors.length;
    final out = List.generate(n, (_) => <int>[]);
    final indegree = List.filled(n, 0);
    for (final e in edges) {
      out[e[0]].add(e[1]);
      indegree[e[1]]++;
    }

    // best[v][c]: most huts of colour c on a route ending at v.
    final best = List.generate(n, (_) => List.filled(26, 0));
    final queue = Queue<int>.of([for (var v = 0; v < n; v++) if (indegree[v] == 0) v]);
    var taken = 0, answer = 0;
    while (queue.isNotEmpty) {
      final v = queue.removeFirst();
      taken++;
      final row = best[v];
      final own = colors.codeUnitAt(v) - 97;
      row[own]++;
      answer = max(answer, row[own]);
      for (final w in out[v]) {
        final target = best[w];
        for (var c = 0; c < 26; c++) {
          if (row[c] > target[c]) target[c] = row[c];
        }
        if (--indegree[w] == 0) queue.add(w);
      }
    }
    return taken == n ? answer : -1; // huts on a loop are never taken
  }
}
