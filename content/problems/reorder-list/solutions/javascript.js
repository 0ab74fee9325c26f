/**
 * @param {ListNode|null} head
 * @return {void}
 */
function reorderList(head) {
  if (!head || !head.next) return;

  // fast moves two steps for each step of slow, so slow stops at the last node of the front half.
  let slow = head;
  for (let fast = head.next; fast && fast.next; fast = fast.next.next) slow = slow.next;

  let back = reverse(slow.next);
  slow.next = null;

  // Alternate: one node from the front half, then one from the reversed back half.
  for (let front = head; back; ) {
    const nextFront = front.next;
    const nextBack = back.next;
    front.next = back;
    back.next = nextFront;
    front = nextFront;
    back = nextBack;
  }
}

/** @param {ListNode|null} node @return {ListNode|null} */
function reverse(node) {
  let reversed = null;
  while (node) {
    const rest = node.next;
    node.next = reversed;
    reversed = node;
    node = rest;
  }
  return reversed;
}
