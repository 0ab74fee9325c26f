class Solution {
  List<bool> checkIfPrerequisite(int numCourses, List<List<int>> prerequisites, List<List<int>> queries) {
    final later = List.generate(numCourses, (_) => <int>[]);
    for (final p in prerequisites) {
      later[p[0]].add(p[1]);
    }
    final reach = List.generate(numCourses, (s) {
      final row = List.filled(numCourses, false); // row[c]: can s reach c?
      final queue = Queue<int>.of([s]);
      while (queue.isNotEmpty) {
        for (final next in later[queue.removeFirst()]) {
          if (!row[next]) {
            row[next] = true;
            queue.add(next);
          }
        }
      }
      return row;
    });
    return [for (final q in queries) reach[q[0]][q[1]]];
  }
}
