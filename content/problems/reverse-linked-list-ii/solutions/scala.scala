object Solution {
  def reverseBetween(head: ListNode, left: Int, right: Int): ListNode = {
    val sentinel = new ListNode(0, head)
    var before = sentinel
    for (_ <- 1 until left) before = before.next
    val first = before.next
    var prev: ListNode = null
    var curr = first
    for (_ <- left to right) {
      val next = curr.next
      curr.next = prev
      prev = curr
      curr = next
    }
    // first is now the stretch's last node; prev is its new first.
    first.next = curr
    before.next = prev
    sentinel.next
  }
}
