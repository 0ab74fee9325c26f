class Solution {
  List<List<int>> zigzagLevelOrder(TreeNode? root) {
    final rows = <List<int>>[];
    var level = <TreeNode>[if (root != null) root];
    var forwards = true;
    while (level.isNotEmpty) {
      final m = level.length;
      final row = List<int>.filled(m, 0);
      for (var i = 0; i < m; i++) {
        row[forwards ? i : m - 1 - i] = level[i].val;
      }
      rows.add(row);
      forwards = !forwards;
      level = [
        for (final node in level) ...[
          if (node.left != null) node.left!,
          if (node.right != null) node.right!,
        ]
      ];
    }
    return rows;
  }
}
