class Solution {
  int minStickers(List<String> stickers, String target) {
    final a = 'a'.codeUnitAt(0);
    final goal = target.codeUnits.map((u) => u - a).toList();
    final t = goal.length;
    final full = (1 << t) - 1;
    final counts = stickers.map((s) {
      final c = List<int>.filled(26, 0);
      for (final u in s.codeUnits) {
        c[u - a]++;
      }
      return c;
    }).toList();
    // dp[mask]: fewest stickers covering the target positions in mask, -1 if unreached
    final dp = List<int>.filled(1 << t, -1);
    dp[0] = 0;
    for (var mask = 0; mask < full; mask++) {
      if (dp[mask] < 0) continue;
      var first = 0;
      while ((mask >> first) & 1 == 1) {
        first++;
      }
      for (final have in counts) {
        // the lowest uncovered position must come from some sticker
        if (have[goal[first]] == 0) continue;
        final left = List<int>.of(have);
        var next = mask;
        for (var j = 0; j < t; j++) {
          if ((next >> j) & 1 == 0 && left[goal[j]] > 0) {
            left[goal[j]]--;
            next |= 1 << j;
          }
        }
        if (dp[next] < 0 || dp[mask] + 1 < dp[next]) dp[next] = dp[mask] + 1;
      }
    }
    return dp[full];
  }
}
