class Solution {
  String removeDuplicates(String s, int k) {
    // The runs still standing, as parallel stacks of characters and lengths.
    final chars = <String>[];
    final lengths = <int>[];
    for (final ch in s.split('')) {
      if (chars.isNotEmpty && chars.last == ch) {
        lengths[lengths.length - 1]++;
        if (lengths.last == k) {
          // The run below is the top again, with its length intact.
          chars.removeLast();
          lengths.removeLast();
        }
      } else {
        chars.add(ch);
        lengths.add(1);
      }
    }
    final result = StringBuffer();
    for (var i = 0; i < chars.length; i++) {
      result.write(chars[i] * lengths[i]);
    }
    return result.toString();
  }
}
