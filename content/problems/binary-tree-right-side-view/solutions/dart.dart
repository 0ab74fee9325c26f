class Solution {
  List<int> rightSideView(TreeNode? root) {
    final view = <int>[];
    void visit(TreeNode? node, int depth) {
      if (node == null) return;
      // The right side is walked first, so the first node at a new depth is the visible one.
      if (depth == view.length) view.add(node.val);
      visit(node.right, depth + 1);
      visit(node.left, depth + 1);
    }

    visit(root, 0);
    return view;
  }
}
