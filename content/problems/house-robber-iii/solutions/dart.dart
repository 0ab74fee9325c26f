class Solution {
  int rob(TreeNode? root) {
    if (root == null) return 0;
    // Level order puts every child after its parent.
    final nodes = <TreeNode>[root];
    final parent = <int>[-1];
    for (var i = 0; i < nodes.length; i++) {
      for (final child in [nodes[i].left, nodes[i].right]) {
        if (child != null) {
          nodes.add(child);
          parent.add(i);
        }
      }
    }
    final take = [for (final node in nodes) node.val];
    final skip = List<int>.filled(nodes.length, 0);
    // Backwards, a node's totals are final when it is reached: pass them to the parent.
    for (var j = nodes.length - 1; j > 0; j--) {
      take[parent[j]] += skip[j];
      skip[parent[j]] += max(take[j], skip[j]);
    }
    return max(take[0], skip[0]);
  }
}
