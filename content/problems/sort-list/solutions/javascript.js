/**
 * @param {ListNode|null} head
 * @return {ListNode|null}
 */
function sortList(head) {
  // Bottom-up merge sort: merge runs of width 1, 2, 4, ... with O(1) extra memory.
  let length = 0;
  for (let node = head; node !== null; node = node.next) length++;
  const dummy = new ListNode(0, head);

  // Detaches the first `count` nodes starting at `node` and returns the node after them.
  const cut = (node, count) => {
    for (let i = 1; node !== null && i < count; i++) node = node.next;
    if (node === null) return null;
    const rest = node.next;
    node.next = null;
    return rest;
  };
  // Merges two sorted runs after `tail` and returns the last node of the merged run.
  const mergeAfter = (tail, a, b) => {
    while (a !== null && b !== null) {
      if (a.val <= b.val) { tail.next = a; a = a.next; }
      else { tail.next = b; b = b.next; }
      tail = tail.next;
    }
    tail.next = a !== null ? a : b;
    while (tail.next !== null) tail = tail.next;
    return tail;
  };

  for (let width = 1; width < length; width *= 2) {
    let tail = dummy;
    let rest = dummy.next;
    while (rest !== null) {
      const left = rest;
      const right = cut(left, width);
      rest = cut(right, width);
      tail = mergeAfter(tail, left, right);
    }
  }
  return dummy.next;
}
