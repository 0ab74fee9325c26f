class Solution {
  bool flipEquiv(TreeNode? root1, TreeNode? root2) {
    int value(TreeNode? node) => node?.val ?? -1;
    final stack = <List<TreeNode?>>[
      [root1, root2]
    ];
    while (stack.isNotEmpty) {
      final pair = stack.removeLast();
      final a = pair[0];
      final b = pair[1];
      if (a == null && b == null) continue;
      if (a == null || b == null || a.val != b.val) return false;
      // Distinct values leave only one way to pair the children.
      if (value(a.left) == value(b.left)) {
        stack.add([a.left, b.left]);
        stack.add([a.right, b.right]);
      } else {
        stack.add([a.left, b.right]);
        stack.add([a.right, b.left]);
      }
    }
    return true;
  }
}
