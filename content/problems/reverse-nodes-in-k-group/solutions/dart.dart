class Solution {
  ListNode? reverseKGroup(ListNode? head, int k) {
    final dummy = ListNode(0, head);
    var groupPrev = dummy;
    while (true) {
      var kth = groupPrev;
      for (var i = 0; i < k; i++) {
        final next = kth.next;
        if (next == null) return dummy.next; // fewer than k nodes left: they keep their order
        kth = next;
      }
      final groupNext = kth.next;
      final first = groupPrev.next!;
      // Reverse the group onto groupNext, so its old first node points past the group.
      var prev = groupNext;
      ListNode? node = first;
      while (node != null && !identical(node, groupNext)) {
        final next = node.next;
        node.next = prev;
        prev = node;
        node = next;
      }
      groupPrev.next = kth;
      groupPrev = first;
    }
  }
}
