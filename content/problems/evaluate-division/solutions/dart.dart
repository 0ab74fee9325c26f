class Solution {
  final Map<String, String> _parent = {};
  final Map<String, double> _weight = {}; // _weight[x] = x / _parent[x]

  String _find(String x) {
    final p = _parent[x]!;
    if (p != x) {
      final root = _find(p);
      _weight[x] = _weight[x]! * _weight[p]!; // now x / root
      _parent[x] = root;
    }
    return _parent[x]!;
  }

  List<double> calcEquation(List<List<String>> equations, List<double> values, List<List<String>> queries) {
    for (var i = 0; i < equations.length; i++) {
      final a = equations[i][0], b = equations[i][1];
      for (final x in [a, b]) {
        if (!_parent.containsKey(x)) {
          _parent[x] = x;
          _weight[x] = 1.0;
        }
      }
      final ra = _find(a), rb = _find(b);
      if (ra != rb) {
        _parent[ra] = rb;
        _weight[ra] = values[i] * _weight[b]! / _weight[a]!; // ra / rb
      }
    }

    return [
      for (final q in queries)
        if (_parent.containsKey(q[0]) && _parent.containsKey(q[1]) && _find(q[0]) == _find(q[1]))
          _weight[q[0]]! / _weight[q[1]]!
        else
          -1.0
    ];
  }
}
