class Node {
  int val;
  Node? next;
  Node? random;

  Node(this.val, [this.next, this.random]);
}

class Solution {
  Node? copyRandomList(Node? head) {
    if (head == null) return null;
    // 1. Thread each copy in right behind its original: A -> A' -> B -> B' ...
    Node? node = head;
    while (node != null) {
      final copy = Node(node.val, node.next);
      node.next = copy;
      node = copy.next;
    }
    // 2. The copy of any node X is X.next, so a copy's random is X.random.next.
    node = head;
    while (node != null) {
      final copy = node.next!;
      copy.random = node.random?.next;
      node = copy.next;
    }
    // 3. Take the two lists apart, restoring the original.
    final copyHead = head.next;
    node = head;
    while (node != null) {
      final copy = node.next!;
      node.next = copy.next;
      copy.next = copy.next?.next;
      node = node.next;
    }
    return copyHead;
  }
}
