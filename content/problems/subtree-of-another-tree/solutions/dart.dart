class Solution {
  bool isSubtree(TreeNode? root, TreeNode? subRoot) {
    final text = _sequence(root);
    final pattern = _sequence(subRoot);
    // fail[i]: longest proper prefix of pattern[0..i] that is also a suffix of it.
    final fail = List<int>.filled(pattern.length, 0);
    var k = 0;
    for (var i = 1; i < pattern.length; i++) {
      while (k > 0 && pattern[i] != pattern[k]) {
        k = fail[k - 1];
      }
      if (pattern[i] == pattern[k]) k++;
      fail[i] = k;
    }
    k = 0;
    for (final token in text) {
      while (k > 0 && token != pattern[k]) {
        k = fail[k - 1];
      }
      if (token == pattern[k]) {
        k++;
        if (k == pattern.length) return true;
      }
    }
    return false;
  }

  // Preorder with null for every missing child, so the shape is written down too.
  List<int?> _sequence(TreeNode? top) {
    final tokens = <int?>[];
    final stack = <TreeNode?>[top];
    while (stack.isNotEmpty) {
      final node = stack.removeLast();
      if (node == null) {
        tokens.add(null);
        continue;
      }
      tokens.add(node.val);
      stack.add(node.right);
      stack.add(node.left);
    }
    return tokens;
  }
}
