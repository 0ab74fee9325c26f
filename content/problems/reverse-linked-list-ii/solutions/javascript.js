/**
 * @param {ListNode|null} head
 * @param {number} left
 * @param {number} right
 * @return {ListNode|null}
 */
function reverseBetween(head, left, right) {
  const dummy = new ListNode(0, head);
  let before = dummy;
  for (let i = 1; i < left; i++) before = before.next;
  // Reverse the stretch node by node, then reconnect both of its ends.
  const stretchStart = before.next;
  let prev = null;
  let node = stretchStart;
  for (let i = left; i <= right; i++) {
    const next = node.next;
    node.next = prev;
    prev = node;
    node = next;
  }
  before.next = prev;
  stretchStart.next = node;
  return dummy.next;
}
