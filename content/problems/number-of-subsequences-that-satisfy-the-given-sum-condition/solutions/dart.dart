class Solution {
  int numSubseq(List<int> nums, int target) {
    const mod = 1000000007;
    final a = [...nums]..sort();
    final n = a.length;
    final power = List<int>.filled(n, 1);
    for (var k = 1; k < n; k++) {
      power[k] = power[k - 1] * 2 % mod;
    }
    var count = 0;
    var hi = n - 1;
    for (var lo = 0; lo < n; lo++) {
      // A grade too large for a[lo] is too large for every later one too.
      while (hi >= lo && a[lo] + a[hi] > target) {
        hi--;
      }
      if (hi < lo) break;
      count = (count + power[hi - lo]) % mod; // lo is in; each of lo + 1..hi is in or out
    }
    return count;
  }
}
