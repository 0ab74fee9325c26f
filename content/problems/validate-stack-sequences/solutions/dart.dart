class Solution {
  bool validateStackSequences(List<int> pushed, List<int> popped) {
    final stack = <int>[];
    var next = 0;
    for (final value in pushed) {
      stack.add(value);
      // A due plate on top must come off now; one push may free several.
      while (stack.isNotEmpty && stack.last == popped[next]) {
        stack.removeLast();
        next++;
      }
    }
    return stack.isEmpty;
  }
}
