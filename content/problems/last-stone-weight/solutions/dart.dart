class Solution {
  int lastStoneWeight(List<int> stones) {
    final heap = <int>[]; // max-heap: every parent is at least as heavy as its children

    void swap(int a, int b) {
      final t = heap[a];
      heap[a] = heap[b];
      heap[b] = t;
    }

    void push(int w) {
      heap.add(w);
      var i = heap.length - 1;
      while (i > 0 && heap[(i - 1) ~/ 2] < heap[i]) {
        swap(i, (i - 1) ~/ 2);
        i = (i - 1) ~/ 2;
      }
    }

    int pop() {
      final top = heap[0];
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
          swap(i, largest);
          i = largest;
        }
      }
      return top;
    }

    for (final w in stones) {
      push(w);
    }
    while (heap.length > 1) {
      final y = pop();
      final x = pop();
      if (y > x) push(y - x);
    }
    return heap.isEmpty ? 0 : heap[0];
  }
}
