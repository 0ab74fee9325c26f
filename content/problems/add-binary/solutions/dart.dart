class Solution {
  String addBinary(String a, String b) {
    final bits = <int>[]; // the sum, lowest bit first
    var i = a.length - 1, j = b.length - 1, carry = 0;
    while (i >= 0 || j >= 0 || carry > 0) {
      var total = carry;
      if (i >= 0) total += a.codeUnitAt(i--) - 48; // 48 is the code of '0'
      if (j >= 0) total += b.codeUnitAt(j--) - 48;
      bits.add(total % 2);
      carry = total ~/ 2; // a column sums to at most 3, so the carry is 0 or 1
    }
    return bits.reversed.join();
  }
}
