/**
 * @param {ListNode|null} l1
 * @param {ListNode|null} l2
 * @return {ListNode|null}
 */
function addTwoNumbers(l1, l2) {
  // Adds the lists from the current digits on, with an incoming carry.
  const add = (a, b, carry) => {
    if (a === null && b === null && carry === 0) return null;
    const sum = (a ? a.val : 0) + (b ? b.val : 0) + carry;
    return new ListNode(sum % 10, add(a ? a.next : null, b ? b.next : null, Math.floor(sum / 10)));
  };
  return add(l1, l2, 0);
}
