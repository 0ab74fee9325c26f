class Solution {
  List<int> inorderTraversal(TreeNode? root) {
    final values = <int>[];
    final stack = <TreeNode>[];
    TreeNode? node = root;
    while (node != null || stack.isNotEmpty) {
      // Dive left; every node passed still owes its value and right subtree.
      while (node != null) {
        stack.add(node);
        node = node.left;
      }
      final top = stack.removeLast();
      values.add(top.val);
      node = top.right;
    }
    return values;
  }
}
