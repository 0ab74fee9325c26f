class Solution {
  int maxPerformance(int n, List<int> speed, List<int> efficiency, int k) {
    final order = List<int>.generate(n, (i) => i)
      ..sort((a, b) => efficiency[b].compareTo(efficiency[a]));
    final team = <int>[]; // min-heap of the k fastest speeds seen so far
    var sum = 0;
    var best = 0; // Dart's native int has 64 bits, enough for 10^18
    for (final i in order) {
      _push(team, speed[i]);
      sum += speed[i];
      if (team.length > k) sum -= _pop(team);
      // efficiency[i] is the lowest efficiency among everyone seen so far.
      best = max(best, sum * efficiency[i]);
    }
    return best % 1000000007; // the remainder only after the true maximum is known
  }

  void _push(List<int> heap, int value) {
    heap.add(value);
    var i = heap.length - 1;
    while (i > 0 && heap[(i - 1) ~/ 2] > heap[i]) {
      _swap(heap, i, (i - 1) ~/ 2);
      i = (i - 1) ~/ 2;
    }
  }

  int _pop(List<int> heap) {
    final root = heap[0];
    final last = heap.removeLast();
    if (heap.isNotEmpty) {
      heap[0] = last;
      var i = 0;
      while (true) {
        var smallest = i;
        final left = 2 * i + 1, right = left + 1;
        if (left < heap.length && heap[left] < heap[smallest]) smallest = left;
        if (right < heap.length && heap[right] < heap[smallest]) smallest = right;
        if (smallest == i) break;
        _swap(heap, i, smallest);
        i = smallest;
      }
    }
    return root;
  }

  void _swap(List<int> heap, int a, int b) {
    final t = heap[a];
    heap[a] = heap[b];
    heap[b] = t;
  }
}
