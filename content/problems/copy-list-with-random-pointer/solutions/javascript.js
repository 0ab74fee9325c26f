/**
 * @param {_Node|null} head
 * @return {_Node|null}
 */
function copyRandomList(head) {
  if (!head) return null;

  // Weave each copy in right after its original: A -> A' -> B -> B' -> ...
  for (let node = head; node; node = node.next.next) {
    node.next = new _Node(node.val, node.next, null);
  }
  // The copy of X is X.next, so the copy's random is the original random's next.
  for (let node = head; node; node = node.next.next) {
    node.next.random = node.random ? node.random.next : null;
  }
  // Unweave the two lists, restoring the original.
  const copyHead = head.next;
  for (let node = head; node; node = node.next) {
    const copy = node.next;
    node.next = copy.next;
    copy.next = copy.next ? copy.next.next : null;
  }
  return copyHead;
}
