class Solution {
  int maximumDetonation(List<List<int>> bombs) {
    final n = bombs.length;
    // Dart's int is 64 bits on native platforms, enough for squares up to 2e10.
    bool inRange(List<int> a, List<int> b) {
      final dx = a[0] - b[0], dy = a[1] - b[1];
      return dx * dx + dy * dy <= a[2] * a[2];
    }

    final reaches = List.generate(n, (a) => [
          for (var b = 0; b < n; b++)
            if (a != b && inRange(bombs[a], bombs[b])) b
        ]);

    var best = 0;
    for (var start = 0; start < n; start++) {
      final exploded = List.filled(n, false);
      exploded[start] = true;
      final stack = <int>[start];
      var count = 1;
      while (stack.isNotEmpty) {
        for (final b in reaches[stack.removeLast()]) {
          if (!exploded[b]) {
            exploded[b] = true;
            count++;
            stack.add(b);
          }
        }
      }
      best = max(best, count);
    }
    return best;
  }
}
