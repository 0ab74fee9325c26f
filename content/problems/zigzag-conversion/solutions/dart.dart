class Solution {
  String convert(String s, int numRows) {
    if (numRows == 1) return s;
    final n = s.length, cycle = 2 * (numRows - 1);
    final out = StringBuffer();
    for (var r = 0; r < numRows; r++) {
      for (var j = 0; j + r < n; j += cycle) {
        out.write(s[j + r]);
        // middle rows also get one character on the way back up
        if (r > 0 && r < numRows - 1 && j + cycle - r < n) {
          out.write(s[j + cycle - r]);
        }
      }
    }
    return out.toString();
  }
}
