class Solution {
  int countOrders(int n) {
    const mod = 1000000007;
    var count = 1;
    for (var k = 2; k <= n; k++) {
      // the k-th order fits into a schedule of k - 1 orders in k * (2k - 1) ways
      count = count * (k * (2 * k - 1)) % mod;
    }
    return count;
  }
}
