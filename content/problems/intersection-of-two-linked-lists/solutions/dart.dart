class Solution {
  ListNode? getIntersectionNode(ListNode? headA, ListNode? headB) {
    var a = headA;
    var b = headB;
    // Both walks cover A's part, B's part and the shared part, so they arrive together.
    while (!identical(a, b)) {
      a = a != null ? a.next : headB;
      b = b != null ? b.next : headA;
    }
    return a;
  }
}
