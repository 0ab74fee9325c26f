/**
 * @param {ListNode|null} head
 * @return {boolean}
 */
function hasCycle(head) {
  // Remember every node passed; meeting one again means a cycle.
  const seen = new Set();
  for (let node = head; node !== null; node = node.next) {
    if (seen.has(node)) return true;
    seen.add(node);
  }
  return false;
}
