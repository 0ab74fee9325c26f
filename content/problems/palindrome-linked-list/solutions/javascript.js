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
  let reversed = null;
  while (back !== null) {
    const rest = back.next;
    back.next = reversed;
    reversed = back;
    back = rest;
  }
  for (let front = head; reversed !== null; front = front.next, reversed = reversed.next) {
    if (front.val !== reversed.val) return false;
  }
  return true;
}
