object Solution {
  def swapNodes(head: ListNode, k: Int): ListNode = {
    var front = head
    for (_ <- 1 until k) front = front.next
    // back trails the runner by k - 1 nodes, so it stops k from the end.
    var runner = front
    var back = head
    while (runner.next != null) {
      runner = runner.next
      back = back.next
    }
    val value = front.x
    front.x = back.x
    back.x = value
    head
  }
}
