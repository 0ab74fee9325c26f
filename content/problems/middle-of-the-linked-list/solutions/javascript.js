/**
 * @param {ListNode} head
 * @return {ListNode}
 */
function middleNode(head) {
  let length = 0;
  for (let node = head; node !== null; node = node.next) length++;
  // Index floor(length / 2) is the middle, or the second middle for an even length.
  let middle = head;
  for (let i = 0; i < Math.floor(length / 2); i++) middle = middle.next;
  return middle;
}
