/**
 * @param {ListNode|null} head
 * @return {ListNode|null}
 */
function reverseList(head) {
  // Recursively reverse the rest, then hang the current node at its end.
  if (head === null || head.next === null) return head;
  const newHead = reverseList(head.next);
  head.next.next = head;
  head.next = null;
  return newHead;
}
