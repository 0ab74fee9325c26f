class Solution {
  List<TreeNode?> allPossibleFBT(int n) {
    if (n % 2 == 0) return [];
    final trees = List<List<TreeNode>>.generate(n + 1, (_) => <TreeNode>[]);
    trees[1].add(TreeNode(0));
    for (var m = 3; m <= n; m += 2) {
      // Both subtrees are full, so both sizes are odd and add up to m - 1.
      for (var leftSize = 1; leftSize < m - 1; leftSize += 2) {
        for (final left in trees[leftSize]) {
          for (final right in trees[m - 1 - leftSize]) {
            trees[m].add(TreeNode(0, left, right));
          }
        }
      }
    }
    return trees[n];
  }
}
