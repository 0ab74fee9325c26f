class Solution {
  TreeNode? lowestCommonAncestor(TreeNode? root, TreeNode? p, TreeNode? q) {
    if (p == null || q == null) return null;
    final low = min(p.val, q.val);
    final high = max(p.val, q.val);
    var node = root;
    while (node != null) {
      if (high < node.val) {
        node = node.left; // both are in the left subtree
      } else if (low > node.val) {
        node = node.right; // both are in the right subtree
      } else {
        return node; // node lies between them, or is one of them
      }
    }
    return null;
  }
}
