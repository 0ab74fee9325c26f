class Solution {
  // Weight class by weight class: a candidate edge (its ends not yet joined by lighter edges) is critical when it
  // is a bridge among its class's candidates, with each group of lighter-joined offices as one node.
  List<List<int>> findCriticalAndPseudoCriticalEdges(int n, List<List<int>> edges) {
    final m = edges.length;
    final order = List.generate(m, (i) => i)..sort((x, y) => edges[x][2].compareTo(edges[y][2]));
    final parent = List.generate(n, (i) => i);
    int find(int x) {
      while (parent[x] != x) {
        parent[x] = parent[parent[x]];
        x = parent[x];
      }
      return x;
    }

    final adj = List.generate(n, (_) => <List<int>>[]); // [other group, edge] for this class
    final disc = List.filled(n, -1);
    final low = List.filled(n, 0);
    final isBridge = List.filled(m, false);
    var timer = 0;
    // Tarjan's bridge search, at most n groups deep; `via` is the edge index we arrived by.
    void dfs(int u, int via) {
      disc[u] = timer;
      low[u] = timer;
      timer++;
      for (final link in adj[u]) {
        final v = link[0], e = link[1];
        if (e == via) continue; // a parallel edge is a real second route, so skip by index
        if (disc[v] == -1) {
          dfs(v, e);
          low[u] = min(low[u], low[v]);
          if (low[v] > disc[u]) isBridge[e] = true;
        } else {
          low[u] = min(low[u], disc[v]);
        }
      }
    }

    final critical = <int>[], pseudo = <int>[];
    var i = 0;
    while (i < m) {
      var j = i;
      while (j < m && edges[order[j]][2] == edges[order[i]][2]) {
        j++;
      }
      final candidates = <List<int>>[]; // [edge, root a, root b]
      for (var t = i; t < j; t++) {
        final e = order[t];
        final ra = find(edges[e][0]), rb = find(edges[e][1]);
        if (ra == rb) continue; // lighter edges already join its ends
        candidates.add([e, ra, rb]);
        adj[ra].add([rb, e]);
        adj[rb].add([ra, e]);
      }
      for (final c in candidates) {
        if (disc[c[1]] == -1) dfs(c[1], -1);
      }
      for (final c in candidates) {
        (isBridge[c[0]] ? critical : pseudo).add(c[0]);
      }
      for (final c in candidates) {
        adj[c[1]].clear();
        adj[c[2]].clear();
        disc[c[1]] = -1;
        disc[c[2]] = -1;
      }
      for (final c in candidates) {
        parent[find(c[1])] = find(c[2]);
      }
      i = j;
    }
    return [critical, pseudo];
  }
}
