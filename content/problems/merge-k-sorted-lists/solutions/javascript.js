/**
 * @param {Array<ListNode|null>} lists
 * @return {ListNode|null}
 */
function mergeKLists(lists) {
  if (lists.length === 0) return null;
  // Merge neighbours in pairs, round after round, halving the number of lists each time:
  // every node takes part in about log k merges.
  let round = lists;
  while (round.length > 1) {
    const next = [];
    for (let i = 0; i < round.length; i += 2) {
      next.push(i + 1 < round.length ? mergeTwo(round[i], round[i + 1]) : round[i]);
    }
    round = next;
  }
  return round[0];
}

/** @param {ListNode|null} a @param {ListNode|null} b @return {ListNode|null} */
function mergeTwo(a, b) {
  const start = new ListNode(0);
  let tail = start;
  while (a && b) {
    if (a.val <= b.val) {
      tail.next = a;
      a = a.next;
    } else {
      tail.next = b;
      b = b.next;
    }
    tail = tail.next;
  }
  tail.next = a || b;
  return start.next;
}
