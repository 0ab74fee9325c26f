/**
 * @param {ListNode|null} head
 * @param {number} k
 * @return {ListNode|null}
 */
function reverseKGroup(head, k) {
  // Check that a full group starts at head; otherwise leave the rest untouched.
  let probe = head;
  for (let i = 0; i < k; i++) {
    if (probe === null) return head;
    probe = probe.next;
  }
  // Reverse this group, then attach the already processed remainder to its new tail (the old head).
  let prev = reverseKGroup(probe, k);
  let node = head;
  for (let i = 0; i < k; i++) {
    const next = node.next;
    node.next = prev;
    prev = node;
    node = next;
  }
  return prev;
}
