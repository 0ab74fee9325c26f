object Solution {
  def getIntersectionNode(headA: ListNode, headB: ListNode): ListNode = {
    var a = headA
    var b = headB
    // Both walks cover A's part, B's part and the shared part, so they arrive together.
    while (a ne b) {
      a = if (a != null) a.next else headB
      b = if (b != null) b.next else headA
    }
    a
  }
}
