class Solution {
  int findBottomLeftValue(TreeNode? root) {
    TreeNode node = root!;
    final queue = Queue<TreeNode>()..add(node);
    while (queue.isNotEmpty) {
      node = queue.removeFirst();
      // Right before left: each level leaves the queue from right to left.
      if (node.right != null) queue.add(node.right!);
      if (node.left != null) queue.add(node.left!);
    }
    // The last node out is the leftmost of the deepest level.
    return node.val;
  }
}
