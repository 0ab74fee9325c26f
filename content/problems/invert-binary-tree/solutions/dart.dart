class Solution {
  TreeNode? invertTree(TreeNode? root) {
    if (root == null) return null;
    final queue = Queue<TreeNode>()..add(root);
    while (queue.isNotEmpty) {
      final node = queue.removeFirst();
      // Swapping two pointers carries whole subtrees, so the order of the visits does not matter.
      final left = node.left;
      node.left = node.right;
      node.right = left;
      if (node.left != null) queue.add(node.left!);
      if (node.right != null) queue.add(node.right!);
    }
    return root;
  }
}
