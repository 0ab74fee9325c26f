class Solution {
  TreeNode? trimBST(TreeNode? root, int low, int high) {
    var top = root;
    while (top != null && (top.val < low || top.val > high)) {
      top = top.val < low ? top.right : top.left;
    }
    if (top == null) return null;
    // Left of a kept root everything is below high; only low can be broken there.
    TreeNode? node = top;
    while (node != null) {
      while (node.left != null && node.left!.val < low) {
        node.left = node.left!.right;
      }
      node = node.left;
    }
    // Right of it, only high can be broken.
    node = top;
    while (node != null) {
      while (node.right != null && node.right!.val > high) {
        node.right = node.right!.left;
      }
      node = node.right;
    }
    return top;
  }
}
