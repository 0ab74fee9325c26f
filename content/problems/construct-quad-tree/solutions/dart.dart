class Node {
  bool val;
  bool isLeaf;
  Node? topLeft;
  Node? topRight;
  Node? bottomLeft;
  Node? bottomRight;

  Node(this.val, this.isLeaf,
      [this.topLeft, this.topRight, this.bottomLeft, this.bottomRight]);
}

class Solution {
  Node? construct(List<List<int>> grid) {
    Node build(int top, int left, int size) {
      if (size == 1) return Node(grid[top][left] == 1, true);
      final half = size ~/ 2;
      final q = [
        build(top, left, half),
        build(top, left + half, half),
        build(top + half, left, half),
        build(top + half, left + half, half),
      ];
      // Four leaves that agree describe one uniform square.
      if (q.every((n) => n.isLeaf && n.val == q[0].val)) return Node(q[0].val, true);
      return Node(true, false, q[0], q[1], q[2], q[3]);
    }

    return build(0, 0, grid.length);
  }
}
