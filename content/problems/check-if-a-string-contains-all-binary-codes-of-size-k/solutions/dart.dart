class Solution {
  bool hasAllCodes(String s, int k) {
    var need = 1 << k;
    // Fewer windows than codes: some code must be missing.
    if (s.length - k + 1 < need) return false;
    final mask = need - 1; // keeps the last k digits
    final seen = List<bool>.filled(need, false);
    var code = 0;
    for (var i = 0; i < s.length; i++) {
      code = ((code << 1) | (s.codeUnitAt(i) - 48)) & mask; // 48 is '0'
      if (i >= k - 1 && !seen[code]) {
        seen[code] = true;
        if (--need == 0) return true;
      }
    }
    return false;
  }
}
