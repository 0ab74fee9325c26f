import 'dart:math';

class Solution {
  int minFlipsMonoIncr(String s) {
    // flips: fewest flips that make the prefix monotone; ones: the 1s in that prefix
    var flips = 0;
    var ones = 0;
    for (final ch in s.codeUnits) {
      if (ch == 0x31) {
        ones++; // a 1 may always end a monotone prefix
      } else {
        // flip this 0 to 1, or keep it and flip every 1 before it
        flips = min(flips + 1, ones);
      }
    }
    return flips;
  }
}
