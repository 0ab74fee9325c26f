/**
 * @param {ListNode} head
 * @param {number} k
 * @return {ListNode}
 */
function swapNodes(head, k) {
  const nodes = [];
  for (let node = head; node !== null; node = node.next) nodes.push(node);
  const a = nodes[k - 1];
  const b = nodes[nodes.length - k];
  [a.val, b.val] = [b.val, a.val];
  return head;
}
