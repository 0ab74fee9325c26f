class KthLargest {
  final int k;
  final List<int> _heap = []; // min-heap of the k largest values so far; _heap[0] is the answer

  KthLargest(this.k, List<int> nums) {
    for (final num in nums) {
      add(num);
    }
  }

  int add(int val) {
    if (_heap.length < k) {
      _heap.add(val);
      var i = _heap.length - 1;
      while (i > 0 && _heap[(i - 1) ~/ 2] > _heap[i]) {
        _swap(i, (i - 1) ~/ 2);
        i = (i - 1) ~/ 2;
      }
    } else if (val > _heap[0]) {
      _heap[0] = val;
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
    return _heap[0];
  }

  void _swap(int a, int b) {
    final t = _heap[a];
    _heap[a] = _heap[b];
    _heap[b] = t;
  }
}
