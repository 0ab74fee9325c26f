class Solution {
  bool isSameTree(TreeNode? p, TreeNode? q) {
    final stack = <List<TreeNode?>>[
      [p, q]
    ];
    while (stack.isNotEmpty) {
      final pair = stack.removeLast();
      final a = pair[0], b = pair[1];
      if (a == null && b == null) continue;
      if (a == null || b == null || a.val != b.val) return false;
      // Children are always paired with the child on the same side.
      stack.add([a.right, b.right]);
      stack.add([a.left, b.left]);
    }
    return true;
  }
}
