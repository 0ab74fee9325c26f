class Solution {
  int numOfMinutes(int n, int headID, List<int> manager, List<int> informTime) {
    final reports = List.generate(n, (_) => <int>[]);
    for (var employee = 0; employee < n; employee++) {
      if (manager[employee] != -1) reports[manager[employee]].add(employee);
    }

    final heard = List<int>.filled(n, 0);
    final queue = Queue<int>()..add(headID);
    var latest = 0;
    while (queue.isNotEmpty) {
      final employee = queue.removeFirst();
      latest = max(latest, heard[employee]);
      // Every direct report hears the news informTime[employee] minutes later.
      for (final report in reports[employee]) {
        heard[report] = heard[employee] + informTime[employee];
        queue.add(report);
      }
    }
    return latest;
  }
}
