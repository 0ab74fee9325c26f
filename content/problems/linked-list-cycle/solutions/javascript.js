/**
 * @param {ListNode|null} head
 * @return {boolean}
 */
function hasCycle(head) {
  // A marker stays put while a runner walks 1, 2, 4, 8, ... steps, then jumps to the runner. Inside a
  // cycle the runner's walks eventually exceed its length and it steps onto the marker; O(1) memory.
  if (head === null) return false;
  let marker = head;
  let runner = head.next;
  let walk = 1;
  let limit = 1;
  while (runner !== null) {
    if (runner === marker) return true;
    if (walk === limit) {
      marker = runner;
      limit *= 2;
      walk = 0;
    }
    runner = runner.next;
    walk++;
  }
  return false;
}
