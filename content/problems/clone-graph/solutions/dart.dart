class Node {
  int val;
  List<Node> neighbors;

  Node([this.val = 0, List<Node>? neighbors]) : neighbors = neighbors ?? [];
}

class Solution {
  Node? cloneGraph(Node? node) {
    if (node == null) return null;
    // Node does not override ==, so the map compares nodes by identity.
    final copies = <Node, Node>{};

    Node clone(Node original) {
      final existing = copies[original];
      if (existing != null) return existing;
      final copy = Node(original.val);
      // Registered before the neighbours, so a cycle leading back here finds it.
      copies[original] = copy;
      for (final neighbour in original.neighbors) {
        copy.neighbors.add(clone(neighbour));
      }
      return copy;
    }

    // Depth is at most the number of nodes, 100 at most.
    return clone(node);
  }
}
