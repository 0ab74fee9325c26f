/**
 * @param {ListNode|null} head
 * @param {number} k
 * @return {Array<ListNode|null>}
 */
function splitListToParts(head, k) {
  let total = 0;
  for (let node = head; node; node = node.next) total++;

  const parts = new Array(k).fill(null);
  let rest = head;
  for (let i = 0; i < k && rest; i++) {
    // The first total % k parts take one node more than the others.
    const size = Math.floor(total / k) + (i < total % k ? 1 : 0);
    parts[i] = rest;
    let last = rest;
    for (let step = 1; step < size; step++) last = last.next;
    rest = last.next;
    last.next = null;
  }
  return parts;
}
