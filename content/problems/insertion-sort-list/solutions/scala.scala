object Solution {
  def insertionSortList(head: ListNode): ListNode = {
    val hand = new ListNode() // sentinel before the sorted nodes
    var deck = head
    while (deck != null) {
      val node = deck
      deck = deck.next
      var spot = hand
      // Pass equal values too, so equal nodes keep their order.
      while (spot.next != null && spot.next.x <= node.x) spot = spot.next
      node.next = spot.next
      spot.next = node
    }
    hand.next
  }
}
