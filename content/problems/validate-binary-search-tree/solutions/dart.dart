class Solution {
  bool isValidBST(TreeNode? root) {
    // Iterative inorder walk: the values must come out strictly increasing.
    final stack = <TreeNode>[];
    int? previous; // null until the first value is visited
    var node = root;
    while (node != null || stack.isNotEmpty) {
      while (node != null) {
        stack.add(node);
        node = node.left;
      }
      final current = stack.removeLast();
      if (previous != null && current.val <= previous) return false;
      previous = current.val;
      node = current.right;
    }
    return true;
  }
}
