class Solution {
  List<int> preorderTraversal(TreeNode? root) {
    final values = <int>[];
    final stack = <TreeNode>[if (root != null) root];
    while (stack.isNotEmpty) {
      final node = stack.removeLast();
      values.add(node.val);
      // Right goes in first so that left comes out first.
      if (node.right != null) stack.add(node.right!);
      if (node.left != null) stack.add(node.left!);
    }
    return values;
  }
}
