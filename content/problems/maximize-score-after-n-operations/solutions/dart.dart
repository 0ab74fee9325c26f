class Solution {
  int maxScore(List<int> nums) {
    final m = nums.length;
    final g = [
      for (final a in nums) [for (final b in nums) a.gcd(b)]
    ];
    // best[mask]: top score for removing exactly the tiles in mask, -1 if unreachable
    final best = List<int>.filled(1 << m, -1);
    best[0] = 0;
    for (var mask = 0; mask < (1 << m); mask++) {
      if (best[mask] < 0) continue;
      var bitsSet = 0;
      for (var x = mask; x != 0; x &= x - 1) {
        bitsSet++;
      }
      final round = bitsSet ~/ 2 + 1;
      for (var i = 0; i < m; i++) {
        if ((mask >> i) & 1 == 1) continue;
        for (var j = i + 1; j < m; j++) {
          if ((mask >> j) & 1 == 1) continue;
          final next = mask | (1 << i) | (1 << j);
          final score = best[mask] + round * g[i][j];
          if (score > best[next]) best[next] = score;
        }
      }
    }
    return best[(1 << m) - 1];
  }
}
