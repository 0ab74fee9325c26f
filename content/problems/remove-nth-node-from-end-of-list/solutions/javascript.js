/**
 * @param {ListNode} head
 * @param {number} n
 * @return {ListNode|null}
 */
function removeNthFromEnd(head, n) {
  let length = 0;
  for (let node = head; node !== null; node = node.next) length++;
  const index = length - n; // position of the node to remove, from the front
  if (index === 0) return head.next;
  let before = head;
  for (let i = 1; i < index; i++) before = before.next;
  before.next = before.next.next;
  return head;
}
