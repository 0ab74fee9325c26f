class Solution {
  String tree2str(TreeNode? root) {
    final text = StringBuffer();
    // null marks a closing bracket; every node, the root too, is wrapped in a pair.
    final stack = <TreeNode?>[null, root];
    while (stack.isNotEmpty) {
      final node = stack.removeLast();
      if (node == null) {
        text.write(')');
        continue;
      }
      text.write('(${node.val}');
      if (node.left == null && node.right != null) text.write('()'); // keeps the right child from reading as a left one
      if (node.right != null) stack.addAll([null, node.right]);
      if (node.left != null) stack.addAll([null, node.left]);
    }
    final s = text.toString();
    return s.substring(1, s.length - 1); // drop the root's own pair
  }
}
