class Solution {
  // Union-find by rising altitude: after joining every lookout of altitude v to its neighbours that are not
  // higher, k lookouts of altitude v sharing a root make k * (k + 1) / 2 scenic walks.
  int numberOfGoodPaths(List<int> vals, List<List<int>> edges) {
    final n = vals.length;
    final adj = List.generate(n, (_) => <int>[]);
    for (final e in edges) {
      adj[e[0]].add(e[1]);
      adj[e[1]].add(e[0]);
    }
    final parent = List.generate(n, (i) => i);
    int find(int x) {
      while (parent[x] != x) {
        parent[x] = parent[parent[x]];
        x = parent[x];
      }
      return x;
    }

    final order = List.generate(n, (i) => i)..sort((a, b) => vals[a].compareTo(vals[b]));
    var total = 0;
    var i = 0;
    while (i < n) {
      var j = i;
      while (j < n && vals[order[j]] == vals[order[i]]) {
        j++;
      }
      final level = order.sublist(i, j);
      for (final u in level) {
        for (final w in adj[u]) {
          if (vals[w] <= vals[u]) parent[find(u)] = find(w);
        }
      }
      final perGroup = <int, int>{};
      for (final u in level) {
        perGroup.update(find(u), (c) => c + 1, ifAbsent: () => 1);
      }
      for (final k in perGroup.values) {
        total += k * (k + 1) ~/ 2;
      }
      i = j;
    }
    return total;
  }
}
