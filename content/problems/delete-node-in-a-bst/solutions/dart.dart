class Solution {
  TreeNode? deleteNode(TreeNode? root, int key) {
    TreeNode? parent;
    var current = root;
    while (current != null && current.val != key) {
      parent = current;
      current = key < current.val ? current.left : current.right;
    }
    if (current == null) return root;
    var node = current;
    final right = node.right;
    if (node.left != null && right != null) {
      // The successor is the leftmost node on the right; it has no left child.
      parent = node;
      var successor = right;
      while (successor.left != null) {
        parent = successor;
        successor = successor.left!;
      }
      node.val = successor.val;
      node = successor;
    }
    final child = node.left ?? node.right;
    final above = parent;
    if (above == null) return child;
    if (identical(above.left, node)) {
      above.left = child;
    } else {
      above.right = child;
    }
    return root;
  }
}
