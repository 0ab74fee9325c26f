class Solution {
  List<int> findRedundantConnection(List<List<int>> edges) {
    final n = edges.length;
    final parent = List.generate(n + 1, (i) => i);
    final size = List.filled(n + 1, 1); // meaningful at roots only
    int find(int x) {
      while (parent[x] != x) {
        parent[x] = parent[parent[x]]; // path halving
        x = parent[x];
      }
      return x;
    }

    for (final e in edges) {
      var ra = find(e[0]), rb = find(e[1]);
      if (ra == rb) return e; // already connected: this pipe closes the loop
      if (size[ra] < size[rb]) {
        final t = ra;
        ra = rb;
        rb = t;
      }
      parent[rb] = ra; // the smaller group hangs under the larger
      size[ra] += size[rb];
    }
    return <int>[];
  }
}
