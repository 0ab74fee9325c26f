class Solution {
  String decodeString(String s) {
    // The text waiting before each open block, and that block's count.
    final waiting = <StringBuffer>[];
    final counts = <int>[];
    var current = StringBuffer();
    var count = 0;
    for (final ch in s.split('')) {
      final digit = int.tryParse(ch);
      if (digit != null) {
        count = count * 10 + digit;
      } else if (ch == '[') {
        waiting.add(current);
        counts.add(count);
        current = StringBuffer();
        count = 0;
      } else if (ch == ']') {
        final before = waiting.removeLast();
        before.write(current.toString() * counts.removeLast());
        current = before;
      } else {
        current.write(ch);
      }
    }
    return current.toString();
  }
}
