class Solution {
  ListNode? deleteDuplicates(ListNode? head) {
    var node = head;
    while (node != null) {
      final next = node.next;
      if (next == null) break;
      if (next.val == node.val) {
        node.next = next.next; // a copy; the new successor may be one too
      } else {
        node = next;
      }
    }
    return head;
  }
}
