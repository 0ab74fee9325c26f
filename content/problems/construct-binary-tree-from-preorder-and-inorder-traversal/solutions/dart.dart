class Solution {
  TreeNode? buildTree(List<int> preorder, List<int> inorder) {
    final root = TreeNode(preorder[0]);
    final stack = <TreeNode>[root];
    var i = 0; // next inorder value whose left side is not yet known to be complete
    for (final value in preorder.skip(1)) {
      final node = TreeNode(value);
      if (stack.last.val != inorder[i]) {
        stack.last.left = node;
      } else {
        var parent = stack.last;
        while (stack.isNotEmpty && stack.last.val == inorder[i]) {
          parent = stack.removeLast();
          i++;
        }
        parent.right = node;
      }
      stack.add(node);
    }
    return root;
  }
}
