object Solution {
  def reverseList(head: ListNode): ListNode = {
    var prev: ListNode = null
    var curr = head
    while (curr != null) {
      val next = curr.next // save the rest before the link is turned
      curr.next = prev
      prev = curr
      curr = next
    }
    prev
  }
}
