class Solution {
  ListNode? reverseBetween(ListNode? head, int left, int right) {
    final sentinel = ListNode(0, head);
    var before = sentinel;
    for (var i = 0; i < left - 1; i++) {
      before = before.next!;
    }
    final first = before.next!;
    ListNode? prev;
    ListNode? curr = first;
    for (var i = 0; i <= right - left; i++) {
      final node = curr!;
      curr = node.next;
      node.next = prev;
      prev = node;
    }
    // first is now the stretch's last node; prev is its new first.
    first.next = curr;
    before.next = prev;
    return sentinel.next;
  }
}
