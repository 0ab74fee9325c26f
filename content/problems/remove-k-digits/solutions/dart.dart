class Solution {
  String removeKdigits(String num, int k) {
    final kept = <int>[]; // digit codes; never decreases from bottom to top
    var removals = k;
    for (final digit in num.codeUnits) {
      // Removing a larger digit before a smaller one lowers an earlier position.
      while (removals > 0 && kept.isNotEmpty && kept.last > digit) {
        kept.removeLast();
        removals--;
      }
      kept.add(digit);
    }
    kept.length -= removals;
    var start = 0;
    while (start < kept.length && kept[start] == 0x30) start++;
    return start == kept.length ? '0' : String.fromCharCodes(kept.sublist(start));
  }
}
