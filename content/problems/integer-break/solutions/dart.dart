class Solution {
  int integerBreak(int n) {
    if (n <= 3) return n - 1; // the board must still be cut at least once
    var product = 1;
    while (n > 4) {
      product *= 3; // a piece of 3 beats every other way to spend this length
      n -= 3;
    }
    return product * n; // what is left is 2, 3 or 4 and stays whole
  }
}
