class Solution {
  bool isSymmetric(TreeNode? root) {
    if (root == null) return true;
    final stack = <List<TreeNode?>>[
      [root.left, root.right]
    ];
    while (stack.isNotEmpty) {
      final pair = stack.removeLast();
      final a = pair[0], b = pair[1];
      if (a == null && b == null) continue;
      if (a == null || b == null || a.val != b.val) return false;
      // Outer children against each other, inner children against each other.
      stack.add([a.left, b.right]);
      stack.add([a.right, b.left]);
    }
    return true;
  }
}
