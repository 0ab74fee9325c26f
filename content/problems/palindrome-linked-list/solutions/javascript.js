/**
 * @param {ListNode|null} head
 * @return {boolean}
 */
function isPalindrome(head) {
  // Simple and clear: copy the values into an array and compare from both ends.
  const values = [];
  for (let node = head; node !== null; node = node.next) values.push(node.val);
  for (let i = 0, j = values.length - 1; i < j; i++, j--) {
    if (values[i] !== values[j]) return false;
  }
  return true;
}
