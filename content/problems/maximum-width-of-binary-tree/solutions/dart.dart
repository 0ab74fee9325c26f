class Solution {
  int widthOfBinaryTree(TreeNode? root) {
    if (root == null) return 0;
    var best = 0;
    var nodes = <TreeNode>[root];
    var places = <int>[0];
    while (nodes.isNotEmpty) {
      final first = places.first;
      best = max(best, places.last - first + 1);
      final nextNodes = <TreeNode>[];
      final nextPlaces = <int>[];
      for (var i = 0; i < nodes.length; i++) {
        // Count from the level's first node so the places stay small.
        final r = places[i] - first;
        final left = nodes[i].left;
        final right = nodes[i].right;
        if (left != null) {
          nextNodes.add(left);
          nextPlaces.add(2 * r);
        }
        if (right != null) {
          nextNodes.add(right);
          nextPlaces.add(2 * r + 1);
        }
      }
      nodes = nextNodes;
      places = nextPlaces;
    }
    return best;
  }
}
