class Solution {
  int kthSmallest(TreeNode? root, int k) {
    // Inorder walk with an explicit stack; it stops at the k-th visited node.
    final stack = <TreeNode>[];
    var node = root;
    var remaining = k;
    while (true) {
      while (node != null) {
        stack.add(node);
        node = node.left;
      }
      final current = stack.removeLast();
      remaining--;
      if (remaining == 0) return current.val;
      node = current.right;
    }
  }
}
