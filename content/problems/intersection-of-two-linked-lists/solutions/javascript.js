/**
 * @param {ListNode} headA
 * @param {ListNode} headB
 * @return {ListNode|null}
 */
function getIntersectionNode(headA, headB) {
  const lengthOf = (head) => {
    let length = 0;
    for (let node = head; node; node = node.next) length++;
    return length;
  };
  let a = headA;
  let b = headB;
  let lengthA = lengthOf(headA);
  let lengthB = lengthOf(headB);
  // Skip the extra nodes of the longer list; afterwards both are equally far from the end,
  // so walking in step reaches a shared node at the same moment.
  for (; lengthA > lengthB; lengthA--) a = a.next;
  for (; lengthB > lengthA; lengthB--) b = b.next;
  while (a !== b) {
    a = a.next;
    b = b.next;
  }
  return a;
}
