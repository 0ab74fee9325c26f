class Node {
  int val;
  Node? left;
  Node? right;
  Node? next;

  Node(this.val, [this.left, this.right, this.next]);
}

class Solution {
  Node? connect(Node? root) {
    var leftmost = root;
    while (leftmost != null && leftmost.left != null) {
      // This level is linked already; walk it to link the level below.
      Node? node = leftmost;
      while (node != null) {
        node.left!.next = node.right;
        node.right!.next = node.next?.left; // across to the next parent, or null at the end
        node = node.next;
      }
      leftmost = leftmost.left;
    }
    return root;
  }
}
