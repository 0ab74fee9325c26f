object Solution {
  def removeNthFromEnd(head: ListNode, n: Int): ListNode = {
    val dummy = new ListNode(0, head)
    var lead = dummy
    var trail = dummy
    // With lead n + 1 nodes ahead, trail ends just before the node to remove.
    for (_ <- 0 to n) lead = lead.next
    while (lead != null) {
      lead = lead.next
      trail = trail.next
    }
    trail.next = trail.next.next
    dummy.next
  }
}
