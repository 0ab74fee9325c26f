class Solution {
  int numTrees(int n) {
    // The product equals the next count times (m + 2), so the division is exact.
    var c = 1;
    for (var m = 0; m < n; m++) {
      c = c * 2 * (2 * m + 1) ~/ (m + 2);
    }
    return c;
  }
}
