class SummaryRanges {
  final List<List<int>> _runs = []; // disjoint, non-touching [start, end] runs sorted by start

  SummaryRanges();

  void addNum(int value) {
    final i = _startsAtOrBefore(value);
    if (i > 0 && _runs[i - 1][1] >= value) return; // already inside a run
    final joinsLeft = i > 0 && _runs[i - 1][1] == value - 1;
    final joinsRight = i < _runs.length && _runs[i][0] == value + 1;
    if (joinsLeft && joinsRight) {
      // value fills the gap between two runs
      _runs[i - 1][1] = _runs[i][1];
      _runs.removeAt(i);
    } else if (joinsLeft) {
      _runs[i - 1][1] = value;
    } else if (joinsRight) {
      _runs[i][0] = value;
    } else {
      _runs.insert(i, [value, value]);
    }
  }

  List<List<int>> getIntervals() => [for (final run in _runs) [...run]]; // copies of the stored runs

  // The number of runs that start at or before value.
  int _startsAtOrBefore(int value) {
    var lo = 0, hi = _runs.length;
    while (lo < hi) {
      final mid = (lo + hi) ~/ 2;
      if (_runs[mid][0] <= value) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    return lo;
  }
}
