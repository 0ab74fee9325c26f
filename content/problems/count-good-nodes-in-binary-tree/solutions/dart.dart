class Solution {
  int goodNodes(TreeNode? root) {
    if (root == null) return 0;
    var good = 0;
    // Each entry carries the largest value on the path above its node.
    final stack = <(TreeNode, int)>[(root, root.val)];
    while (stack.isNotEmpty) {
      final (node, highest) = stack.removeLast();
      if (node.val >= highest) good++;
      final next = max(highest, node.val);
      if (node.left != null) stack.add((node.left!, next));
      if (node.right != null) stack.add((node.right!, next));
    }
    return good;
  }
}
