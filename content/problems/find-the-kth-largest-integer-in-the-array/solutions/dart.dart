class Solution {
  String kthLargestNumber(List<String> nums, int k) {
    // Longer means larger; equal lengths compare as text.
    bool less(String a, String b) => a.length != b.length ? a.length < b.length : a.compareTo(b) < 0;
    final heap = <String>[]; // the k largest so far, smallest at the root

    void swap(int i, int j) {
      final t = heap[i];
      heap[i] = heap[j];
      heap[j] = t;
    }

    for (final s in nums) {
      if (heap.length < k) {
        heap.add(s);
        var i = heap.length - 1;
        while (i > 0 && less(heap[i], heap[(i - 1) ~/ 2])) {
          swap(i, (i - 1) ~/ 2);
          i = (i - 1) ~/ 2;
        }
      } else if (less(heap[0], s)) {
        heap[0] = s;
        var i = 0;
        while (true) {
          var smallest = i;
          final left = 2 * i + 1, right = left + 1;
          if (left < heap.length && less(heap[left], heap[smallest])) smallest = left;
          if (right < heap.length && less(heap[right], heap[smallest])) smallest = right;
          if (smallest == i) break;
          swap(i, smallest);
          i = smallest;
        }
      }
    }
    return heap[0];
  }
}
