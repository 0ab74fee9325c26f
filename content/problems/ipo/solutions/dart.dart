class Solution {
  int findMaximizedCapital(int k, int w, List<int> profits, List<int> capital) {
    final order = List<int>.generate(profits.length, (i) => i)
      ..sort((a, b) => capital[a].compareTo(capital[b]));
    final unlocked = <int>[]; // max-heap of the profits the money already reaches
    var money = w;
    var next = 0;
    for (var round = 0; round < k; round++) {
      while (next < order.length && capital[order[next]] <= money) {
        _push(unlocked, profits[order[next]]);
        next++;
      }
      if (unlocked.isEmpty) break; // nothing affordable is left, so the money stays as it is
      money += _pop(unlocked);
    }
    return money;
  }

  void _push(List<int> heap, int value) {
    heap.add(value);
    var i = heap.length - 1;
    while (i > 0 && heap[(i - 1) ~/ 2] < heap[i]) {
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
        var largest = i;
        final left = 2 * i + 1, right = left + 1;
        if (left < heap.length && heap[left] > heap[largest]) largest = left;
        if (right < heap.length && heap[right] > heap[largest]) largest = right;
        if (largest == i) break;
        _swap(heap, i, largest);
        i = largest;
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
