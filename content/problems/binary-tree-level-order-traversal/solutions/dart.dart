class Solution {
  List<List<int>> levelOrder(TreeNode? root) {
    final levels = <List<int>>[];
    final queue = Queue<TreeNode>();
    if (root != null) queue.add(root);
    while (queue.isNotEmpty) {
      // The queue holds exactly one level when the round starts.
      final size = queue.length;
      final level = <int>[];
      for (var i = 0; i < size; i++) {
        final node = queue.removeFirst();
        level.add(node.val);
        if (node.left != null) queue.add(node.left!);
        if (node.right != null) queue.add(node.right!);
      }
      levels.add(level);
    }
    return levels;
  }
}
