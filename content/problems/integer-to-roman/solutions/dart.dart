class Solution {
  // the subtracting pairs are listed as values of their own
  static const _values = [1000, 900, 500, 400, 100, 90, 50, 40, 10, 9, 5, 4, 1];
  static const _symbols = ['M', 'CM', 'D', 'CD', 'C', 'XC', 'L', 'XL', 'X', 'IX', 'V', 'IV', 'I'];

  String intToRoman(int num) {
    final roman = StringBuffer();
    var rest = num;
    for (var k = 0; k < _values.length; k++) {
      while (rest >= _values[k]) {
        roman.write(_symbols[k]);
        rest -= _values[k];
      }
    }
    return roman.toString();
  }
}
