class Solution {
  ListNode? reverseList(ListNode? head) {
    ListNode? prev;
    ListNode? curr = head;
    while (curr != null) {
      final next = curr.next; // save the rest before the link is turned
      curr.next = prev;
      prev = curr;
      curr = next;
    }
    return prev;
  }
}
