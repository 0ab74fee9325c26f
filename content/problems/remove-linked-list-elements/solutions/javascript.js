/**
 * @param {ListNode|null} head
 * @param {number} val
 * @return {ListNode|null}
 */
function removeElements(head, val) {
  // Drop matching nodes at the front first, then unlink matches further on.
  while (head !== null && head.val === val) head = head.next;
  let node = head;
  while (node !== null && node.next !== null) {
    if (node.next.val === val) node.next = node.next.next;
    else node = node.next;
  }
  return head;
}
