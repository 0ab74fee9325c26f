object Solution {
  def reverseKGroup(head: ListNode, k: Int): ListNode = {
    val dummy = new ListNode(0, head)
    var groupPrev = dummy
    while (true) {
      var kth = groupPrev
      var steps = 0
      while (steps < k && kth != null) {
        kth = kth.next
        steps += 1
      }
      if (kth == null) return dummy.next // fewer than k nodes left: they keep their order
      val groupNext = kth.next
      val first = groupPrev.next
      // Reverse the group onto groupNext, so its old first node points past the group.
      var prev = groupNext
      var node = first
      while (node ne groupNext) {
        val next = node.next
        node.next = prev
        prev = node
        node = next
      }
      groupPrev.next = kth
      groupPrev = first
    }
    dummy.next
  }
}
