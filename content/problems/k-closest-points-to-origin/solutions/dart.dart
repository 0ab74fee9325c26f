class Solution {
  List<List<int>> kClosest(List<List<int>> points, int k) {
    int dist(List<int> p) => p[0] * p[0] + p[1] * p[1];
    final heap = <List<int>>[]; // the k nearest so far, the farthest at the root

    void swap(int a, int b) {
      final t = heap[a];
      heap[a] = heap[b];
      heap[b] = t;
    }

    for (final p in points) {
      if (heap.length < k) {
        heap.add(p);
        var i = heap.length - 1;
        while (i > 0 && dist(heap[(i - 1) ~/ 2]) < dist(heap[i])) {
          swap(i, (i - 1) ~/ 2);
          i = (i - 1) ~/ 2;
        }
      } else if (dist(p) < dist(heap[0])) {
        heap[0] = p;
        var i = 0;
        while (true) {
          var farthest = i;
          final left = 2 * i + 1, right = left + 1;
          if (left < heap.length && dist(heap[left]) > dist(heap[farthest])) farthest = left;
          if (right < heap.length && dist(heap[right]) > dist(heap[farthest])) farthest = right;
          if (farthest == i) break;
          swap(i, farthest);
          i = farthest;
        }
      }
    }
    return heap;
  }
}
