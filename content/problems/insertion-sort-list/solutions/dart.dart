class Solution {
  ListNode? insertionSortList(ListNode? head) {
    final hand = ListNode(); // sentinel before the sorted nodes
    var deck = head;
    while (deck != null) {
      final node = deck;
      deck = deck.next;
      var spot = hand;
      // Pass equal values too, so equal nodes keep their order.
      while (spot.next != null && spot.next!.val <= node.val) {
        spot = spot.next!;
      }
      node.next = spot.next;
      spot.next = node;
    }
    return hand.next;
  }
}
