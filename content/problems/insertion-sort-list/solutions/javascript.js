/**
 * @param {ListNode|null} head
 * @return {ListNode|null}
 */
function insertionSortList(head) {
  const sorted = new ListNode(0); // dummy head of the growing sorted list
  let node = head;
  while (node !== null) {
    const next = node.next;
    let spot = sorted;
    while (spot.next !== null && spot.next.val <= node.val) spot = spot.next;
    node.next = spot.next;
    spot.next = node;
    node = next;
  }
  return sorted.next;
}
