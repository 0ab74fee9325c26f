class Solution {
  int getSum(int a, int b) {
    // Dart integers are 64 bits wide; a carry out of the top bit falls off, so the loop ends after at
    // most 64 rounds with the right two's complement result.
    var x = a, y = b;
    while (y != 0) {
      final carry = (x & y) << 1; // columns that carry, moved into the next column
      x ^= y; // the sum with every carry ignored
      y = carry;
    }
    return x;
  }
}
