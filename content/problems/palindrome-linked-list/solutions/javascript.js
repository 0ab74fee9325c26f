/**
 * @param {ListNode|null} head
 * @return {boolean}
 */
function isPalindrome(head) {
  // Count the nodes, reverse the back half in place, then compare it with the front half.
  let length = 0;
  for (let node = head; node !== null; node = node.next) length++;
  let back = head;
  for (let i = 0; i < Math.ceil(length / 2); i++) back = back.next;
  const reversed = reverse(back);
  let same = true;
  for (let front = head, node = reversed; node !== null && same; front = front.next, node = node.next) {
    same = front.val === node.val;
  }
  // Turn the back half round again, so the caller's list is as it was.
  reverse(reversed);
  return same;
}

function reverse(node) {
  let reversed = null;
  while (node !== null) {
    const rest = node.next;
    node.next = reversed;
    reversed = node;
    node = rest;
  }
  return reversed;
}
