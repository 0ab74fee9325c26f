class Solution {
  int diameterOfBinaryTree(TreeNode? root) {
    if (root == null) return 0;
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
    var best = 0;
    // Backwards, both children of a node are finished before the node itself.
    for (var j = nodes.length - 1; j >= 0; j--) {
      best = max(best, leftHeight[j] + rightHeight[j]);
      if (parent[j] >= 0) {
        final height = 1 + max(leftHeight[j], rightHeight[j]);
        if (isLeft[j]) {
          leftHeight[parent[j]] = height;
        } else {
          rightHeight[parent[j]] = height;
        }
      }
    }
    return best;
  }
}
