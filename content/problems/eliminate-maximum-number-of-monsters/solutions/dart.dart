class Solution {
  int eliminateMaximum(List<int> dist, List<int> speed) {
    final n = dist.length;
    final count = List<int>.filled(n + 1, 0);
    for (var i = 0; i < n; i++) {
      count[min(n, (dist[i] + speed[i] - 1) ~/ speed[i])]++; // minute n or later can always wait
    }
    var due = 0;
    for (var minute = 1; minute < n; minute++) {
      due += count[minute];
      if (due > minute) return minute; // more monsters at the gate than shots fired
    }
    return n;
  }
}
