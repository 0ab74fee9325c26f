class Solution {
  int maxDepth(TreeNode? root) {
    if (root == null) return 0;
    var depth = 0;
    var level = <TreeNode>[root];
    while (level.isNotEmpty) {
      depth++;
      // Replace the whole level by the level below it.
      level = [
        for (final node in level) ...[node.left, node.right].whereType<TreeNode>(),
      ];
    }
    return depth;
  }
}
