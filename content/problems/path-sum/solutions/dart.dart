class Solution {
  bool hasPathSum(TreeNode? root, int targetSum) {
    if (root == null) return false;
    // Each entry: a node and what its route still has to cover when it arrives there.
    final nodes = <TreeNode>[root];
    final targets = <int>[targetSum];
    while (nodes.isNotEmpty) {
      final node = nodes.removeLast();
      final remaining = targets.removeLast() - node.val;
      if (node.left == null && node.right == null && remaining == 0) return true;
      for (final child in [node.right, node.left]) {
        if (child != null) {
          nodes.add(child);
          targets.add(remaining);
        }
      }
    }
    return false;
  }
}
