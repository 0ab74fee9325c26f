class MedianFinder {
  // Dart's PriorityQueue lives in package:collection, so the two halves are hand-written heaps.
  final _Heap _low = _Heap((a, b) => a > b); // smaller half, largest at the root
  final _Heap _high = _Heap((a, b) => a < b); // larger half, smallest at the root

  MedianFinder();

  void addNum(int num) {
    _low.push(num);
    // The largest of low moves up, so low never holds a value above high's smallest.
    _high.push(_low.pop());
    if (_high.length > _low.length) _low.push(_high.pop());
  }

  double findMedian() {
    if (_low.length > _high.length) return _low.peek.toDouble();
    return (_low.peek + _high.peek) / 2;
  }
}

class _Heap {
  final List<int> _items = [];
  final bool Function(int a, int b) _before; // whether a belongs nearer the root than b

  _Heap(this._before);

  int get length => _items.length;
  int get peek => _items[0];

  void push(int value) {
    _items.add(value);
    var i = _items.length - 1;
    while (i > 0 && _before(_items[i], _items[(i - 1) ~/ 2])) {
      _swap(i, (i - 1) ~/ 2);
      i = (i - 1) ~/ 2;
    }
  }

  int pop() {
    final root = _items[0];
    final last = _items.removeLast();
    if (_items.isNotEmpty) {
      _items[0] = last;
      var i = 0;
      while (true) {
        var best = i;
        final left = 2 * i + 1, right = left + 1;
        if (left < _items.length && _before(_items[left], _items[best])) best = left;
        if (right < _items.length && _before(_items[right], _items[best])) best = right;
        if (best == i) break;
        _swap(i, best);
        i = best;
      }
    }
    return root;
  }

  void _swap(int a, int b) {
    final t = _items[a];
    _items[a] = _items[b];
    _items[b] = t;
  }
}
