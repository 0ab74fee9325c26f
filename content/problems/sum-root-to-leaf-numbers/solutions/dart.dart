class Solution {
  int sumNumbers(TreeNode? root) => _total(root, 0);

  int _total(TreeNode? node, int prefix) {
    if (node == null) return 0;
    final number = prefix * 10 + node.val;
    if (node.left == null && node.right == null) return number;
    return _total(node.left, number) + _total(node.right, number);
  }
}
