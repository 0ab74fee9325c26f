class Solution {
  int maxPathSum(TreeNode? root) {
    final order = <TreeNode>[root!];
    for (var i = 0; i < order.length; i++) {
      final node = order[i];
      if (node.left != null) order.add(node.left!);
      if (node.right != null) order.add(node.right!);
    }
    final gain = <TreeNode, int>{};
    int gainOf(TreeNode? node) => node == null ? 0 : gain[node]!;
    var best = root.val;
    // Backwards, every child is handled before its parent.
    for (final node in order.reversed) {
      final left = gainOf(node.left);
      final right = gainOf(node.right);
      best = max(best, node.val + left + right); // the best path turning at node
      gain[node] = max(0, node.val + max(left, right));
    }
    return best;
  }
}
