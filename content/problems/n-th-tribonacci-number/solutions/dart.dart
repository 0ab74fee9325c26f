class Solution {
  int tribonacci(int n) {
    if (n == 0) return 0;
    if (n <= 2) return 1;
    var a = 0, b = 1, c = 1; // the three latest terms, c being T(i)
    for (var i = 3; i <= n; i++) {
      final next = a + b + c;
      a = b;
      b = c;
      c = next;
    }
    return c;
  }
}
