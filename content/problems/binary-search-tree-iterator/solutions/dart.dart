class BSTIterator {
  // The smallest value still to come is always on top.
  final List<TreeNode> _stack = [];

  BSTIterator(TreeNode? root) {
    _pushLeftEdge(root);
  }

  void _pushLeftEdge(TreeNode? node) {
    while (node != null) {
      _stack.add(node);
      node = node.left;
    }
  }

  int next() {
    final node = _stack.removeLast();
    // Everything left of node is done; its right subtree holds the next values.
    _pushLeftEdge(node.right);
    return node.val;
  }

  bool hasNext() => _stack.isNotEmpty;
}
