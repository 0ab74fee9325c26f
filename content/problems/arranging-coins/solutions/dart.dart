class Solution {
  int arrangeCoins(int n) {
    // (2k + 1)^2 <= 8n + 1, solved for k.
    var k = (sqrt(8 * n + 1) - 1) ~/ 2;
    // Guard against a rounded square root.
    while (k * (k + 1) ~/ 2 > n) {
      k--;
    }
    while ((k + 1) * (k + 2) ~/ 2 <= n) {
      k++;
    }
    return k;
  }
}
