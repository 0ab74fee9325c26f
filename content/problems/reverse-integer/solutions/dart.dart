class Solution {
  int reverse(int x) {
    const maxTenth = 214748364; // (2^31 - 1) ~/ 10
    var rest = x, result = 0;
    while (rest != 0) {
      final digit = rest.remainder(10); // has the sign of x, unlike %
      rest = rest ~/ 10; // rounds toward zero
      // result * 10 + digit must stay within 32 bits: decide before computing it
      if (result > maxTenth || (result == maxTenth && digit > 7)) return 0;
      if (result < -maxTenth || (result == -maxTenth && digit < -8)) return 0;
      result = result * 10 + digit;
    }
    return result;
  }
}
