// Level order with "#" for a missing child, tokens separated by commas.
class Codec {
  // Encodes a tree to a single string.
  String serialize(TreeNode? root) {
    final parts = <String>[];
    final queue = Queue<TreeNode?>()..add(root);
    while (queue.isNotEmpty) {
      final node = queue.removeFirst();
      if (node == null) {
        parts.add('#');
      } else {
        parts.add('${node.val}');
        queue
          ..add(node.left)
          ..add(node.right);
      }
    }
    return parts.join(',');
  }

  // Decodes your encoded data to tree.
  TreeNode? deserialize(String data) {
    final tokens = data.split(',');
    TreeNode? nodeOf(String token) => token == '#' ? null : TreeNode(int.parse(token));
    final root = nodeOf(tokens[0]);
    if (root == null) return null;
    final queue = Queue<TreeNode>()..add(root);
    var pos = 1;
    // Nodes come off the queue in the order their child tokens were written.
    while (queue.isNotEmpty) {
      final node = queue.removeFirst();
      final left = nodeOf(tokens[pos]);
      final right = nodeOf(tokens[pos + 1]);
      pos += 2;
      node.left = left;
      node.right = right;
      if (left != null) queue.add(left);
      if (right != null) queue.add(right);
    }
    return root;
  }
}
