class Solution {
  final Map<int, List<TreeNode?>> _memo = {};

  List<TreeNode?> generateTrees(int n) => _build(1, n);

  List<TreeNode?> _build(int lo, int hi) {
    // The empty range has one tree, the empty one.
    if (lo > hi) return [null];
    final key = lo * 32 + hi;
    final known = _memo[key];
    if (known != null) return known;
    final result = <TreeNode?>[];
    for (var root = lo; root <= hi; root++) {
      for (final left in _build(lo, root - 1)) {
        for (final right in _build(root + 1, hi)) {
          result.add(TreeNode(root, left, right));
        }
      }
    }
    _memo[key] = result;
    return result;
  }
}
