/**
 * @param {ListNode|null} head
 * @param {number} k
 * @return {ListNode|null}
 */
function reverseKGroup(head, k) {
  const front = new ListNode(0, head);
  // `before` is the node ahead of the run being turned; every run is reversed in place, O(1) memory.
  let before = front;
  for (;;) {
    let end = before;
    for (let i = 0; i < k; i++) {
      end = end.next;
      if (end === null) return front.next; // fewer than k nodes left: keep them as they are
    }
    const after = end.next;
    const first = before.next;
    let prev = after;
    let node = first;
    while (node !== after) {
      const next = node.next;
      node.next = prev;
      prev = node;
      node = next;
    }
    before.next = end;
    before = first;
  }
}
