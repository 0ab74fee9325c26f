class Solution {
  bool isCompleteTree(TreeNode? root) {
    final queue = Queue<TreeNode?>()..add(root);
    var gap = false;
    while (queue.isNotEmpty) {
      final node = queue.removeFirst();
      if (node == null) {
        gap = true;
      } else if (gap) {
        return false; // a node after an empty place
      } else {
        queue
          ..add(node.left)
          ..add(node.right);
      }
    }
    return true;
  }
}
