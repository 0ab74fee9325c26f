class Solution {
  List<String> generateParenthesis(int n) {
    final result = <String>[];
    final prefix = <String>[];

    void extend(int opened, int closed) {
      if (closed == n) {
        result.add(prefix.join());
        return;
      }
      if (opened < n) {
        prefix.add('(');
        extend(opened + 1, closed);
        prefix.removeLast();
      }
      if (closed < opened) { // a ')' needs an unmatched '(' before it
        prefix.add(')');
        extend(opened, closed + 1);
        prefix.removeLast();
      }
    }

    extend(0, 0);
    return result;
  }
}
