class Solution {
  int maxPoints(List<List<int>> points) {
    final n = points.length;
    var best = 1;
    for (var i = 0; i < n; i++) {
      final counts = <int, int>{};
      for (var j = i + 1; j < n; j++) {
        var dx = points[j][0] - points[i][0];
        var dy = points[j][1] - points[i][1];
        final g = dx.gcd(dy); // never 0: the points are distinct
        dx ~/= g;
        dy ~/= g;
        if (dx < 0 || (dx == 0 && dy < 0)) {
          dx = -dx;
          dy = -dy;
        }
        final key = dx * 40001 + (dy + 20000);
        final count = (counts[key] ?? 0) + 1;
        counts[key] = count;
        if (count + 1 > best) best = count + 1;
      }
    }
    return best;
  }
}
