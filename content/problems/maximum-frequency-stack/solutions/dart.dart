class FreqStack {
  final Map<int, int> _count = {};
  // _levels[f - 1] holds, oldest first, the values whose f-th occurrence is still in.
  final List<List<int>> _levels = [];

  void push(int val) {
    final level = (_count[val] ?? 0) + 1;
    _count[val] = level;
    if (level > _levels.length) _levels.add(<int>[]);
    _levels[level - 1].add(val);
  }

  int pop() {
    final top = _levels.last;
    final val = top.removeLast();
    // The level below holds every value of this one, so it is not empty.
    if (top.isEmpty) _levels.removeLast();
    _count[val] = _count[val]! - 1;
    return val;
  }
}
