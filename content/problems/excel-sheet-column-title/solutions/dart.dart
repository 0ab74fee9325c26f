class Solution {
  String convertToTitle(int columnNumber) {
    final codes = <int>[];
    var n = columnNumber;
    while (n > 0) {
      n--; // letters stand for 1..26; make this digit 0..25
      codes.add(65 + n % 26);
      n ~/= 26;
    }
    return String.fromCharCodes(codes.reversed);
  }
}
