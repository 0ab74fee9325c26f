class Solution {
  bool canFinish(int numCourses, List<List<int>> prerequisites) {
    final unlocks = List.generate(numCourses, (_) => <int>[]);
    final waiting = List.filled(numCourses, 0);
    for (final p in prerequisites) {
      unlocks[p[1]].add(p[0]);
      waiting[p[0]]++;
    }
    final queue = Queue<int>();
    for (var c = 0; c < numCourses; c++) {
      if (waiting[c] == 0) queue.add(c);
    }
    var taken = 0;
    while (queue.isNotEmpty) {
      final course = queue.removeFirst();
      taken++;
      for (final next in unlocks[course]) {
        waiting[next]--;
        if (waiting[next] == 0) queue.add(next);
      }
    }
    // A course on a loop never gets its count down to zero.
    return taken == numCourses;
  }
}
