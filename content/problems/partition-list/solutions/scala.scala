object Solution {
  def partition(head: ListNode, x: Int): ListNode = {
    val low = new ListNode()
    val high = new ListNode()
    var lowTail = low
    var highTail = high
    var node = head
    while (node != null) {
      if (node.x < x) {
        lowTail.next = node
        lowTail = node
      } else {
        highTail.next = node
        highTail = node
      }
      node = node.next
    }
    highTail.next = null // it may still point to a node of the low chain
    lowTail.next = high.next
    low.next
  }
}
