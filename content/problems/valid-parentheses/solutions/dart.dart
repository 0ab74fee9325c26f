class Solution {
  static const _opener = {')': '(', ']': '[', '}': '{'};

  bool isValid(String s) {
    final stack = <String>[];
    for (final ch in s.split('')) {
      final want = _opener[ch];
      if (want == null) {
        stack.add(ch);
      } else if (stack.isEmpty || stack.removeLast() != want) {
        return false;
      }
    }
    return stack.isEmpty;
  }
}
