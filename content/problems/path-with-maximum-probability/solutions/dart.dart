class Solution {
  // Dijkstra with a max-heap: a route's chance only falls as it grows.
  double maxProbability(int n, List<List<int>> edges, List<double> succProb, int startNode, int endNode) {
    final roadTo = List.generate(n, (_) => <int>[]);
    final roadP = List.generate(n, (_) => <double>[]);
    for (var i = 0; i < edges.length; i++) {
      final a = edges[i][0], b = edges[i][1];
      roadTo[a].add(b);
      roadP[a].add(succProb[i]);
      roadTo[b].add(a);
      roadP[b].add(succProb[i]);
    }

    // A binary max-heap kept in two parallel lists: chances and places.
    final chance = <double>[];
    final place = <int>[];
    void swap(int x, int y) {
      final c = chance[x];
      chance[x] = chance[y];
      chance[y] = c;
      final v = place[x];
      place[x] = place[y];
      place[y] = v;
    }

    void push(double c, int v) {
      chance.add(c);
      place.add(v);
      var i = chance.length - 1;
      while (i > 0 && chance[(i - 1) ~/ 2] < chance[i]) {
        swap(i, (i - 1) ~/ 2);
        i = (i - 1) ~/ 2;
      }
    }

    void popTop() {
      final lastC = chance.removeLast();
      final lastV = place.removeLast();
      if (chance.isEmpty) return;
      chance[0] = lastC;
      place[0] = lastV;
      var i = 0;
      while (true) {
        var m = i;
        for (final ch in [2 * i + 1, 2 * i + 2]) {
          if (ch < chance.length && chance[ch] > chance[m]) m = ch;
        }
        if (m == i) break;
        swap(i, m);
        i = m;
      }
    }

    final best = List.filled(n, 0.0);
    best[startNode] = 1.0;
    push(1.0, startNode);
    while (chance.isNotEmpty) {
      final c = chance[0], u = place[0];
      popTop();
      if (u == endNode) return c;
      if (c < best[u]) continue; // outdated: a likelier route to u was found later
      for (var j = 0; j < roadTo[u].length; j++) {
        final v = roadTo[u][j];
        if (c * roadP[u][j] > best[v]) {
          best[v] = c * roadP[u][j];
          push(best[v], v);
        }
      }
    }
    return 0.0;
  }
}
