class Solution {
  int partitionString(String s) {
    var pieces = 1;
    var mask = 0; // bit c is set when letter c is in the current piece
    for (final unit in s.codeUnits) {
      final bit = 1 << (unit - 97); // 97 is 'a'
      if (mask & bit != 0) {
        // The letter would repeat: close the piece; the letter opens the next one.
        pieces++;
        mask = 0;
      }
      mask |= bit;
    }
    return pieces;
  }
}
