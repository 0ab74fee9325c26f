/**
 * @param {ListNode|null} head
 * @param {number} x
 * @return {ListNode|null}
 */
function partition(head, x) {
  const small = [];
  const large = [];
  for (let node = head; node !== null; node = node.next) {
    (node.val < x ? small : large).push(node);
  }
  // Relink the nodes in their new order.
  const order = small.concat(large);
  for (let i = 0; i < order.length; i++) {
    order[i].next = i + 1 < order.length ? order[i + 1] : null;
  }
  return order.length > 0 ? order[0] : null;
}
