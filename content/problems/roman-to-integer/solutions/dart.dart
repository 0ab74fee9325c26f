class Solution {
  static const _value = {'I': 1, 'V': 5, 'X': 10, 'L': 50, 'C': 100, 'D': 500, 'M': 1000};

  int romanToInt(String s) {
    var total = 0;
    for (var i = 0; i < s.length; i++) {
      final v = _value[s[i]]!;
      // a symbol smaller than its right neighbour is the first half of a subtracting pair
      if (i + 1 < s.length && v < _value[s[i + 1]]!) {
        total -= v;
      } else {
        total += v;
      }
    }
    return total;
  }
}
