class Solution {
  int networkDelayTime(List<List<int>> times, int n, int k) {
    final out = List.generate(n + 1, (_) => <List<int>>[]);
    for (final e in times) {
      out[e[0]].add([e[1], e[2]]);
    }

    // A binary min-heap of [time, machine] pairs.
    final heap = <List<int>>[];
    void push(List<int> item) {
      heap.add(item);
      var i = heap.length - 1;
      while (i > 0 && heap[(i - 1) ~/ 2][0] > heap[i][0]) {
        final p = (i - 1) ~/ 2;
        final tmp = heap[p];
        heap[p] = heap[i];
        heap[i] = tmp;
        i = p;
      }
    }

    List<int> pop() {
      final top = heap[0];
      final last = heap.removeLast();
      if (heap.isNotEmpty) {
        heap[0] = last;
        var i = 0;
        while (true) {
          var m = i;
          for (final c in [2 * i + 1, 2 * i + 2]) {
            if (c < heap.length && heap[c][0] < heap[m][0]) m = c;
          }
          if (m == i) break;
          final tmp = heap[m];
          heap[m] = heap[i];
          heap[i] = tmp;
          i = m;
        }
      }
      return top;
    }

    final settled = List.filled(n + 1, false);
    var count = 0;
    var latest = 0;
    push([0, k]);
    while (heap.isNotEmpty) {
      final top = pop();
      final t = top[0], u = top[1];
      if (settled[u]) continue; // a slower copy pushed before a better route was found
      settled[u] = true;
      count++;
      latest = t;
      for (final link in out[u]) {
        if (!settled[link[0]]) push([t + link[1], link[0]]);
      }
    }
    return count == n ? latest : -1;
  }
}
