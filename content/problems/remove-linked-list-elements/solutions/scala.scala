object Solution {
  def removeElements(head: ListNode, `val`: Int): ListNode = {
    val dummy = new ListNode(0, head) // gives the head a predecessor too
    var node = dummy
    while (node.next != null) {
      if (node.next.x == `val`) {
        node.next = node.next.next // stay: the new node.next is unchecked
      } else {
        node = node.next
      }
    }
    dummy.next
  }
}
