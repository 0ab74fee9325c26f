class Solution {
  List<int> assignTasks(List<int> servers, List<int> tasks) {
    // Both heaps hold [key, index] pairs: the key is the rating (free) or the free second (busy).
    final free = _PairHeap();
    for (var i = 0; i < servers.length; i++) {
      free.push([servers[i], i]);
    }
    final busy = _PairHeap();
    final ans = <int>[];
    var time = 0; // Dart's int is 64 bits on native platforms
    for (var j = 0; j < tasks.length; j++) {
      time = max(time, j); // the job cannot start before it arrives
      if (free.isEmpty) time = max(time, busy.top[0]); // wait for the first machine to free up
      while (!busy.isEmpty && busy.top[0] <= time) {
        final i = busy.pop()[1];
        free.push([servers[i], i]);
      }
      final i = free.pop()[1];
      ans.add(i);
      busy.push([time + tasks[j], i]);
    }
    return ans;
  }
}

/// A binary min-heap of [key, index] pairs, ordered by key, then by index.
class _PairHeap {
  final List<List<int>> _items = [];

  bool get isEmpty => _items.isEmpty;
  List<int> get top => _items[0];

  bool _less(List<int> a, List<int> b) => a[0] != b[0] ? a[0] < b[0] : a[1] < b[1];

  void _swap(int i, int j) {
    final t = _items[i];
    _items[i] = _items[j];
    _items[j] = t;
  }

  void push(List<int> item) {
    _items.add(item);
    var i = _items.length - 1;
    while (i > 0 && _less(_items[i], _items[(i - 1) ~/ 2])) {
      _swap(i, (i - 1) ~/ 2);
      i = (i - 1) ~/ 2;
    }
  }

  List<int> pop() {
    final first = _items[0];
    final last = _items.removeLast();
    if (_items.isNotEmpty) {
      _items[0] = last;
      var i = 0;
      while (true) {
        var smallest = i;
        final left = 2 * i + 1, right = left + 1;
        if (left < _items.length && _less(_items[left], _items[smallest])) smallest = left;
        if (right < _items.length && _less(_items[right], _items[smallest])) smallest = right;
        if (smallest == i) break;
        _swap(i, smallest);
        i = smallest;
      }
    }
    return first;
  }
}
