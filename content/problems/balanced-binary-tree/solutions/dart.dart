class Solution {
  bool isBalanced(TreeNode? root) {
    if (root == null) return true;
    // Level order puts every child after its parent.
    final nodes = <TreeNode>[root];
    final parent = <int>[-1];
    final isLeft = <bool>[false];
    for (var i = 0; i < nodes.length; i++) {
      final node = nodes[i];
      if (node.left != null) {
        nodes.add(node.left!);
        parent.add(i);
        isLeft.add(true);
      }
      if (node.right != null) {
        nodes.add(node.right!);
        parent.add(i);
        isLeft.add(false);
      }
    }
    final leftHeight = List<int>.filled(nodes.length, 0);
    final rightHeight = List<int>.filled(nodes.length, 0);
    // Backwards, both subtree heights of a node are final when it is reached.
    for (var j = nodes.length - 1; j >= 0; j--) {
      if ((leftHeight[j] - rightHeight[j]).abs() > 1) return false;
      if (parent[j] >= 0) {
        final height = 1 + max(leftHeight[j], rightHeight[j]);
        if (isLeft[j]) {
          leftHeight[parent[j]] = height;
        } else {
          rightHeight[parent[j]] = height;
        }
      }
    }
    return true;
  }
}
