class Solution {
  double myPow(double x, int n) {
    var base = x;
    var m = n; // Dart's int is 64-bit on the VM, so -n is safe even for -2^31
    if (m < 0) {
      base = 1 / base;
      m = -m;
    }
    var result = 1.0;
    while (m > 0) {
      if (m & 1 == 1) result *= base; // this bit's power of x belongs to the product
      base *= base;
      m >>= 1;
    }
    return result;
  }
}
