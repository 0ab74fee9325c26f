class Solution {
  List<String> restoreIpAddresses(String s) {
    final n = s.length;
    final result = <String>[];
    final parts = <String>[];

    void place(int start) {
      final remaining = 4 - parts.length;
      if (remaining == 0) {
        if (start == n) result.add(parts.join('.'));
        return;
      }
      final left = n - start;
      // Each number needs one to three digits.
      if (left < remaining || left > 3 * remaining) return;
      var value = 0;
      for (var length = 1; length <= 3 && start + length <= n; length++) {
        if (length > 1 && s[start] == '0') break;
        value = value * 10 + int.parse(s[start + length - 1]);
        if (value > 255) break;
        parts.add(s.substring(start, start + length));
        place(start + length);
        parts.removeLast();
      }
    }

    place(0);
    return result;
  }
}
