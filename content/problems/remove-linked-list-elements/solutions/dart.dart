class Solution {
  ListNode? removeElements(ListNode? head, int val) {
    final dummy = ListNode(0, head); // gives the head a predecessor too
    var node = dummy;
    while (node.next != null) {
      final next = node.next!;
      if (next.val == val) {
        node.next = next.next; // stay: the new node.next is unchecked
      } else {
        node = next;
      }
    }
    return dummy.next;
  }
}
