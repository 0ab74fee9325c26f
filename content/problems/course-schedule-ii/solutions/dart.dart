class Solution {
  List<int> findOrder(int numCourses, List<List<int>> prerequisites) {
    final unlocks = List.generate(numCourses, (_) => <int>[]);
    final waiting = List.filled(numCourses, 0);
    for (final p in prerequisites) {
      unlocks[p[1]].add(p[0]);
      waiting[p[0]]++;
    }
    final order = [
      for (var c = 0; c < numCourses; c++)
        if (waiting[c] == 0) c
    ];
    // order is also the queue of courses still to process
    for (var i = 0; i < order.length; i++) {
      for (final next in unlocks[order[i]]) {
        waiting[next]--;
        if (waiting[next] == 0) order.add(next);
      }
    }
    // Courses on a loop are never placed.
    return order.length == numCourses ? order : <int>[];
  }
}
