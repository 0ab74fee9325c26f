class Solution {
  List<int> eventualSafeNodes(List<List<int>> graph) {
    final n = graph.length;
    final incoming = List.generate(n, (_) => <int>[]);
    for (var node = 0; node < n; node++) {
      for (final next in graph[node]) {
        incoming[next].add(node);
      }
    }
    // doors not yet known to lead somewhere safe
    final left = [for (final doors in graph) doors.length];
    final queue = Queue<int>.of([
      for (var node = 0; node < n; node++)
        if (left[node] == 0) node
    ]);
    final safe = List.filled(n, false);
    while (queue.isNotEmpty) {
      final node = queue.removeFirst();
      safe[node] = true;
      for (final prev in incoming[node]) {
        left[prev]--;
        if (left[prev] == 0) queue.add(prev);
      }
    }
    return [
      for (var node = 0; node < n; node++)
        if (safe[node]) node
    ];
  }
}
