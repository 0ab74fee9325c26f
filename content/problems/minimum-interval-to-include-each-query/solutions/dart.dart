class Solution {
  List<int> minInterval(List<List<int>> intervals, List<int> queries) {
    final byStart = [...intervals]..sort((a, b) => a[0].compareTo(b[0]));
    final order = List<int>.generate(queries.length, (j) => j)
      ..sort((a, b) => queries[a].compareTo(queries[b]));
    final candidates = <List<int>>[]; // min-heap of [length, right] by length
    final answer = List<int>.filled(queries.length, -1);
    var i = 0;
    for (final j in order) {
      final point = queries[j];
      while (i < byStart.length && byStart[i][0] <= point) {
        final left = byStart[i][0], right = byStart[i][1];
        _push(candidates, [right - left + 1, right]);
        i++;
      }
      while (candidates.isNotEmpty && candidates.first[1] < point) {
        _pop(candidates); // expired for every later point
      }
      if (candidates.isNotEmpty) answer[j] = candidates.first[0];
    }
    return answer;
  }

  void _push(List<List<int>> heap, List<int> item) {
    heap.add(item);
    var i = heap.length - 1;
    while (i > 0 && heap[(i - 1) ~/ 2][0] > heap[i][0]) {
      final parent = (i - 1) ~/ 2;
      final tmp = heap[parent];
      heap[parent] = heap[i];
      heap[i] = tmp;
      i = parent;
    }
  }

  void _pop(List<List<int>> heap) {
    final last = heap.removeLast();
    if (heap.isEmpty) return;
    heap[0] = last;
    var i = 0;
    while (true) {
      final left = 2 * i + 1, right = 2 * i + 2;
      var smallest = i;
      if (left < heap.length && heap[left][0] < heap[smallest][0]) smallest = left;
      if (right < heap.length && heap[right][0] < heap[smallest][0]) smallest = right;
      if (smallest == i) return;
      final tmp = heap[i];
      heap[i] = heap[smallest];
      heap[smallest] = tmp;
      i = smallest;
    }
  }
}
