// Greedy with one union-find per company: shared roads first, then each company's private roads.
class UnionFind {
  final List<int> _parent;
  int groups;

  UnionFind(int n)
      : _parent = List.generate(n + 1, (i) => i),
        groups = n;

  int _find(int x) {
    while (_parent[x] != x) {
      _parent[x] = _parent[_parent[x]];
      x = _parent[x];
    }
    return x;
  }

  bool join(int a, int b) {
    final ra = _find(a), rb = _find(b);
    if (ra == rb) return false;
    _parent[ra] = rb;
    groups--;
    return true;
  }
}

class Solution {
  int maxNumEdgesToRemove(int n, List<List<int>> edges) {
    final first = UnionFind(n), second = UnionFind(n);
    var closable = 0;
    for (final e in edges) {
      if (e[0] != 3) continue;
      final joinedFirst = first.join(e[1], e[2]);
      final joinedSecond = second.join(e[1], e[2]); // both joins must run, so no short-circuit
      if (!joinedFirst && !joinedSecond) closable++;
    }
    for (final e in edges) {
      if (e[0] == 1 && !first.join(e[1], e[2])) {
        closable++;
      } else if (e[0] == 2 && !second.join(e[1], e[2])) {
        closable++;
      }
    }
    return first.groups == 1 && second.groups == 1 ? closable : -1;
  }
}
