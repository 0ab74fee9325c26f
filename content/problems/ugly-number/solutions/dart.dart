class Solution {
  bool isUgly(int n) {
    if (n <= 0) return false;
    var rest = n;
    for (final p in [2, 3, 5]) {
      while (rest % p == 0) {
        rest ~/= p;
      }
    }
    // anything left over is made only of forbidden primes
    return rest == 1;
  }
}
