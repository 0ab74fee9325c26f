class Solution {
  int maxScore(List<int> nums1, List<int> nums2, int k) {
    final order = List<int>.generate(nums1.length, (i) => i)
      ..sort((a, b) => nums2[b].compareTo(nums2[a]));
    final heap = <int>[]; // min-heap of the k largest points seen so far
    var sum = 0;
    var best = 0;
    for (final i in order) {
      _push(heap, nums1[i]);
      sum += nums1[i];
      if (heap.length > k) sum -= _pop(heap);
      // nums2[i] is the smallest stamina among every runner seen so far.
      if (heap.length == k) best = max(best, sum * nums2[i]);
    }
    return best;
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
