class Solution {
  TreeNode? buildTree(List<int> inorder, List<int> postorder) {
    final n = postorder.length;
    final root = TreeNode(postorder[n - 1]);
    final stack = <TreeNode>[root]; // nodes whose left side may still receive a child
    var i = n - 1;
    for (var k = n - 2; k >= 0; k--) {
      final node = TreeNode(postorder[k]);
      if (stack.last.val != inorder[i]) {
        stack.last.right = node;
      } else {
        // The top's right subtree is complete; climb to the node whose left side is next.
        var parent = stack.last;
        while (stack.isNotEmpty && stack.last.val == inorder[i]) {
          parent = stack.removeLast();
          i--;
        }
        parent.left = node;
      }
      stack.add(node);
    }
    return root;
  }
}
