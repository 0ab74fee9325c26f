/**
 * @param {ListNode|null} head
 * @return {ListNode|null}
 */
function reverseList(head) {
  // Detach nodes from the front one at a time and push each onto the front of the reversed part.
  let reversed = null;
  while (head !== null) {
    const rest = head.next;
    head.next = reversed;
    reversed = head;
    head = rest;
  }
  return reversed;
}
