import 'dart:math';

class Solution {
  String stoneGameIII(List<int> stoneValue) {
    final n = stoneValue.length;
    var next1 = 0, next2 = 0, next3 = 0; // leads on the suffixes starting at i + 1, i + 2, i + 3
    for (var i = n - 1; i >= 0; i--) {
      var taken = stoneValue[i];
      var best = taken - next1;
      if (i + 1 < n) {
        taken += stoneValue[i + 1];
        best = max(best, taken - next2);
      }
      if (i + 2 < n) {
        taken += stoneValue[i + 2];
        best = max(best, taken - next3);
      }
      next3 = next2;
      next2 = next1;
      next1 = best;
    }
    return next1 > 0 ? "Alice" : (next1 < 0 ? "Bob" : "Tie");
  }
}
