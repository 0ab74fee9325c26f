class Solution {
  int climbStairs(int n) {
    var before = 1, current = 1; // ways to reach steps i - 1 and i, starting at i = 1
    for (var i = 2; i <= n; i++) {
      final next = before + current;
      before = current;
      current = next;
    }
    return current;
  }
}
