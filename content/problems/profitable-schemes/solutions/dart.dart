import 'dart:math';

class Solution {
  int profitableSchemes(int n, int minProfit, List<int> group, List<int> profit) {
    const mod = 1000000007;
    // ways[m][p]: sets so far with at most m members raising at least p
    final ways = List.generate(n + 1, (_) => List.filled(minProfit + 1, 0)..[0] = 1);
    for (var j = 0; j < group.length; j++) {
      final g = group[j], r = profit[j];
      // downwards: row m - g still holds the sets without this project
      for (var m = n; m >= g; m--) {
        for (var p = 0; p <= minProfit; p++) {
          ways[m][p] = (ways[m][p] + ways[m - g][max(0, p - r)]) % mod;
        }
      }
    }
    return ways[n][minProfit];
  }
}
