class Solution {
  String multiply(String num1, String num2) {
    final m = num1.length, n = num2.length;
    // slots[p] collects everything that lands in place p
    final slots = List.filled(m + n, 0);
    for (var i = 0; i < m; i++) {
      final a = num1.codeUnitAt(m - 1 - i) - 48;
      for (var j = 0; j < n; j++) {
        slots[i + j] += a * (num2.codeUnitAt(n - 1 - j) - 48);
      }
    }
    for (var p = 0; p < m + n - 1; p++) {
      slots[p + 1] += slots[p] ~/ 10;
      slots[p] %= 10;
    }
    var top = m + n - 1;
    while (top > 0 && slots[top] == 0) {
      top--;
    }
    final out = StringBuffer();
    for (var p = top; p >= 0; p--) {
      out.write(slots[p]);
    }
    return out.toString();
  }
}
