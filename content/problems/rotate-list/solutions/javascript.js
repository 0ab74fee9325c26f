/**
 * @param {ListNode|null} head
 * @param {number} k
 * @return {ListNode|null}
 */
function rotateRight(head, k) {
  if (head === null) return null;
  // Close the list into a ring, then open it again at the right place.
  let length = 1;
  let last = head;
  while (last.next !== null) {
    last = last.next;
    length++;
  }
  last.next = head;
  let steps = length - (k % length);
  let newTail = last;
  while (steps-- > 0) newTail = newTail.next;
  const newHead = newTail.next;
  newTail.next = null;
  return newHead;
}
