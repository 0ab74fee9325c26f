/**
 * @param {ListNode} head
 * @return {number}
 */
function pairSum(head) {
  const values = [];
  for (let node = head; node !== null; node = node.next) values.push(node.val);
  let best = 0;
  for (let i = 0, j = values.length - 1; i < j; i++, j--) {
    best = Math.max(best, values[i] + values[j]);
  }
  return best;
}
