class Solution {
  List<TreeNode?> findDuplicateSubtrees(TreeNode? root) {
    // Breadth-first order: every parent comes before its children.
    final order = <TreeNode>[if (root != null) root];
    for (var head = 0; head < order.length; head++) {
      final node = order[head];
      final left = node.left;
      final right = node.right;
      if (left != null) order.add(left);
      if (right != null) order.add(right);
    }

    final shapeIds = <String, int>{}; // "value,left kind,right kind" -> kind number
    final kindOf = Map<TreeNode, int>.identity();
    int kindOfChild(TreeNode? child) => child == null ? 0 : kindOf[child]!;
    final copies = List<int>.filled(order.length + 1, 0);
    final found = <TreeNode?>[];
    // Backwards, both children already have their kind when the parent is read.
    for (final node in order.reversed) {
      final key = '${node.val},${kindOfChild(node.left)},${kindOfChild(node.right)}';
      final kind = shapeIds.putIfAbsent(key, () => shapeIds.length + 1);
      kindOf[node] = kind;
      copies[kind]++;
      if (copies[kind] == 2) found.add(node);
    }
    return found;
  }
}
