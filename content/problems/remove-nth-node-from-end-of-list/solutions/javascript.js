/**
 * @param {ListNode|null} head
 * @param {number} n
 * @return {ListNode|null}
 */
function removeNthFromEnd(head, n) {
  // One walk: `behind` starts moving once the walk is n + 1 nodes ahead of it, so when the walk ends,
  // `behind` is the node before the one to remove (or still null when that is the head).
  let behind = null;
  let walked = 0;
  for (let node = head; node !== null; node = node.next) {
    walked++;
    if (walked === n + 1) behind = head;
    else if (walked > n + 1) behind = behind.next;
  }
  if (behind === null) return head.next;
  behind.next = behind.next.next;
  return head;
}
