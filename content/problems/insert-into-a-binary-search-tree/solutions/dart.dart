class Solution {
  TreeNode? insertIntoBST(TreeNode? root, int val) {
    if (root == null) return TreeNode(val);
    var node = root;
    while (true) {
      if (val < node.val) {
        final left = node.left;
        if (left == null) {
          node.left = TreeNode(val); // the search ends here
          return root;
        }
        node = left;
      } else {
        final right = node.right;
        if (right == null) {
          node.right = TreeNode(val); // the search ends here
          return root;
        }
        node = right;
      }
    }
  }
}
