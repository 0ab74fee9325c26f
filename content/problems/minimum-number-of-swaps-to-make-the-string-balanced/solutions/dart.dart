class Solution {
  int minSwaps(String s) {
    var open = 0; // '[' read and still waiting for their ']'
    var unmatched = 0; // ']' that found nothing to close
    for (final unit in s.codeUnits) {
      if (unit == 0x5B) {
        open++; // '['
      } else if (open > 0) {
        open--;
      } else {
        unmatched++;
      }
    }
    // One swap fixes two unmatched ']' at a time; an odd one left over needs a swap of its own.
    return (unmatched + 1) ~/ 2;
  }
}
