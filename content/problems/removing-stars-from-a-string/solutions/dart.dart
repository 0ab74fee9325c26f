class Solution {
  String removeStars(String s) {
    final page = <int>[];
    for (final unit in s.codeUnits) {
      if (unit == 0x2A) {
        page.removeLast(); // a star: the nearest letter still on the page is the last one
      } else {
        page.add(unit);
      }
    }
    return String.fromCharCodes(page);
  }
}
