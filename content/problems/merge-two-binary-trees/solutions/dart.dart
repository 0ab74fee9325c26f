class Solution {
  TreeNode? mergeTrees(TreeNode? root1, TreeNode? root2) {
    if (root1 == null) return root2;
    if (root2 == null) return root1;
    // root1 becomes the result; every pair on the stack overlaps in both trees.
    final stack = <List<TreeNode>>[
      [root1, root2]
    ];
    while (stack.isNotEmpty) {
      final pair = stack.removeLast();
      final a = pair[0], b = pair[1];
      a.val += b.val;
      final aLeft = a.left, bLeft = b.left;
      if (aLeft == null) {
        a.left = bLeft; // hook in root2's side whole (or keep it empty)
      } else if (bLeft != null) {
        stack.add([aLeft, bLeft]);
      }
      final aRight = a.right, bRight = b.right;
      if (aRight == null) {
        a.right = bRight;
      } else if (bRight != null) {
        stack.add([aRight, bRight]);
      }
    }
    return root1;
  }
}
