class Solution {
  List<double> calcEquation(List<List<String>> equations, List<double> values, List<List<String>> queries) {
    final parent = <String, String>{};
    final weight = <String, double>{}; // weight[x] = x / parent[x]

    String find(String x) {
      final p = parent[x]!;
      if (p != x) {
        final root = find(p);
        weight[x] = weight[x]! * weight[p]!; // now x / root
        parent[x] = root;
      }
      return parent[x]!;
    }

    for (var i = 0; i < equations.length; i++) {
      final a = equations[i][0], b = equations[i][1];
      for (final x in [a, b]) {
        if (!parent.containsKey(x)) {
          parent[x] = x;
          weight[x] = 1.0;
        }
      }
      final ra = find(a), rb = find(b);
      if (ra != rb) {
        parent[ra] = rb;
        weight[ra] = values[i] * weight[b]! / weight[a]!; // ra / rb
      }
    }

    return [
      for (final q in queries)
        if (parent.containsKey(q[0]) && parent.containsKey(q[1]) && find(q[0]) == find(q[1]))
          weight[q[0]]! / weight[q[1]]!
        else
          -1.0
    ];
  }
}
