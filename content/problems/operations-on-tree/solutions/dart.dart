class LockingTree {
  final List<int> parent;
  final List<int> owner; // 0 means free; users start at 1
  final List<List<int>> children;

  LockingTree(this.parent)
      : owner = List<int>.filled(parent.length, 0),
        children = List<List<int>>.generate(parent.length, (_) => <int>[]) {
    for (var node = 1; node < parent.length; node++) {
      children[parent[node]].add(node);
    }
  }

  bool lock(int num, int user) {
    if (owner[num] != 0) return false;
    owner[num] = user;
    return true;
  }

  bool unlock(int num, int user) {
    if (owner[num] != user) return false;
    owner[num] = 0;
    return true;
  }

  bool upgrade(int num, int user) {
    if (owner[num] != 0) return false;
    for (var up = parent[num]; up != -1; up = parent[up]) {
      if (owner[up] != 0) return false;
    }
    // Unlocking on the way is safe: if nothing was locked, nothing changed.
    var found = false;
    final stack = List<int>.of(children[num]);
    while (stack.isNotEmpty) {
      final node = stack.removeLast();
      if (owner[node] != 0) {
        owner[node] = 0;
        found = true;
      }
      stack.addAll(children[node]);
    }
    if (found) owner[num] = user;
    return found;
  }
}
