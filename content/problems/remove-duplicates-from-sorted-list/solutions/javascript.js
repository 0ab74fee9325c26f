/**
 * @param {ListNode|null} head
 * @return {ListNode|null}
 */
function deleteDuplicates(head) {
  // For each kept node, jump its link past the whole run of equal values.
  for (let node = head; node !== null; node = node.next) {
    let next = node.next;
    while (next !== null && next.val === node.val) next = next.next;
    node.next = next;
  }
  return head;
}
