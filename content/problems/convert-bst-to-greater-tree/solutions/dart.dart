class Solution {
  TreeNode? convertBST(TreeNode? root) {
    var total = 0;
    var node = root;
    while (node != null) {
      final right = node.right;
      if (right == null) {
        total += node.val;
        node.val = total;
        node = node.left;
        continue;
      }
      // The smallest node on the right is visited just before this one.
      var succ = right;
      while (succ.left != null && !identical(succ.left, node)) {
        succ = succ.left!;
      }
      if (succ.left == null) {
        // First visit: leave a way back, then walk the larger values.
        succ.left = node;
        node = right;
      } else {
        // Came back along the thread: the larger values are all counted.
        succ.left = null;
        total += node.val;
        node.val = total;
        node = node.left;
      }
    }
    return root;
  }
}
