class Solution {
  List<int> getOrder(List<List<int>> tasks) {
    final n = tasks.length;
    // Indices in the waiting room, the shortest job first, then the lower index.
    bool before(int a, int b) => tasks[a][1] != tasks[b][1] ? tasks[a][1] < tasks[b][1] : a < b;
    final heap = <int>[];

    void swap(int i, int j) {
      final t = heap[i];
      heap[i] = heap[j];
      heap[j] = t;
    }

    void push(int task) {
      heap.add(task);
      var i = heap.length - 1;
      while (i > 0 && before(heap[i], heap[(i - 1) ~/ 2])) {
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
          var first = i;
          final left = 2 * i + 1, right = left + 1;
          if (left < heap.length && before(heap[left], heap[first])) first = left;
          if (right < heap.length && before(heap[right], heap[first])) first = right;
          if (first == i) break;
          swap(i, first);
          i = first;
        }
      }
      return top;
    }

    final arrivals = List<int>.generate(n, (i) => i)..sort((a, b) => tasks[a][0].compareTo(tasks[b][0]));
    final order = <int>[];
    var time = 0; // Dart's int is 64 bits on native platforms
    var next = 0;
    while (order.length < n) {
      if (heap.isEmpty && time < tasks[arrivals[next]][0]) time = tasks[arrivals[next]][0]; // idle
      while (next < n && tasks[arrivals[next]][0] <= time) {
        push(arrivals[next++]);
      }
      final i = pop();
      order.add(i);
      time += tasks[i][1];
    }
    return order;
  }
}
