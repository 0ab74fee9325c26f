class Solution {
  int minDiffInBST(TreeNode? root) {
    var best = 1 << 31;
    int? previous;
    void inorder(TreeNode? node) {
      if (node == null) return;
      inorder(node.left);
      // Inorder visits values in increasing order, so only the previous one can be closest.
      final prev = previous;
      if (prev != null) best = min(best, node.val - prev);
      previous = node.val;
      inorder(node.right);
    }

    inorder(root);
    return best;
  }
}
