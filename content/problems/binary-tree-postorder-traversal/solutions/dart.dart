class Solution {
  List<int> postorderTraversal(TreeNode? root) {
    final values = <int>[];
    final stack = <TreeNode>[];
    TreeNode? node = root;
    TreeNode? last;
    while (node != null || stack.isNotEmpty) {
      while (node != null) {
        stack.add(node);
        node = node.left;
      }
      final top = stack.last;
      final right = top.right;
      // A right child equal to last means the right subtree is already written.
      if (right != null && !identical(right, last)) {
        node = right;
      } else {
        stack.removeLast();
        values.add(top.val);
        last = top;
      }
    }
    return values;
  }
}
