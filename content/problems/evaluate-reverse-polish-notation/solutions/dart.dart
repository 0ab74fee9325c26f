class Solution {
  int evalRPN(List<String> tokens) {
    final stack = <int>[];
    for (final token in tokens) {
      if (!const {'+', '-', '*', '/'}.contains(token)) {
        stack.add(int.parse(token));
        continue;
      }
      final right = stack.removeLast(); // produced last, so it is the right operand
      final left = stack.removeLast();
      stack.add(switch (token) {
        '+' => left + right,
        '-' => left - right,
        '*' => left * right,
        _ => left ~/ right, // ~/ cuts toward zero
      });
    }
    return stack.last;
  }
}
