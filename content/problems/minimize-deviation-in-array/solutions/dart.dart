class Solution {
  int minimumDeviation(List<int> nums) {
    // Start at the top of every chain: odd values doubled, even values as they are.
    final heap = <int>[];
    for (final num in nums) {
      _push(heap, num.isOdd ? num * 2 : num);
    }
    var smallest = heap.reduce(min);
    var best = heap[0] - smallest;
    while (heap[0].isEven) { // the walk ends once the maximum cannot shrink any further
      final half = heap[0] ~/ 2;
      _replaceTop(heap, half);
      smallest = min(smallest, half);
      best = min(best, heap[0] - smallest);
    }
    return best;
  }

  void _push(List<int> heap, int value) {
    heap.add(value);
    var i = heap.length - 1;
    while (i > 0 && heap[(i - 1) ~/ 2] < heap[i]) {
      final parent = (i - 1) ~/ 2;
      heap[i] = heap[parent];
      heap[parent] = value;
      i = parent;
    }
  }

  void _replaceTop(List<int> heap, int value) {
    heap[0] = value;
    var i = 0;
    while (true) {
      var largest = i;
      final left = 2 * i + 1, right = left + 1;
      if (left < heap.length && heap[left] > heap[largest]) largest = left;
      if (right < heap.length && heap[right] > heap[largest]) largest = right;
      if (largest == i) break;
      heap[i] = heap[largest];
      heap[largest] = value;
      i = largest;
    }
  }
}
