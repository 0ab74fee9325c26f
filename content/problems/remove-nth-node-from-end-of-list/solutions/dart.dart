class Solution {
  ListNode? removeNthFromEnd(ListNode? head, int n) {
    final dummy = ListNode(0, head);
    ListNode? lead = dummy;
    var trail = dummy;
    // With lead n + 1 nodes ahead, trail ends just before the node to remove.
    for (var step = 0; step <= n; step++) {
      lead = lead?.next;
    }
    while (lead != null) {
      lead = lead.next;
      trail = trail.next!;
    }
    trail.next = trail.next?.next;
    return dummy.next;
  }
}
