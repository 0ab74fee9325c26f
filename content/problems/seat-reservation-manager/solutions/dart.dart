class SeatManager {
  int _next = 1; // seats _next..n have never been handed out
  final List<int> _heap = []; // min-heap of seats given back, all below _next

  SeatManager(int n);

  int reserve() {
    if (_heap.isEmpty) return _next++;
    final seat = _heap[0];
    final last = _heap.removeLast();
    if (_heap.isNotEmpty) {
      _heap[0] = last;
      var i = 0;
      while (true) {
        var smallest = i;
        final left = 2 * i + 1, right = left + 1;
        if (left < _heap.length && _heap[left] < _heap[smallest]) smallest = left;
        if (right < _heap.length && _heap[right] < _heap[smallest]) smallest = right;
        if (smallest == i) break;
        _swap(i, smallest);
        i = smallest;
      }
    }
    return seat;
  }

  void unreserve(int seatNumber) {
    _heap.add(seatNumber);
    var i = _heap.length - 1;
    while (i > 0 && _heap[(i - 1) ~/ 2] > _heap[i]) {
      _swap(i, (i - 1) ~/ 2);
      i = (i - 1) ~/ 2;
    }
  }

  void _swap(int a, int b) {
    final t = _heap[a];
    _heap[a] = _heap[b];
    _heap[b] = t;
  }
}
