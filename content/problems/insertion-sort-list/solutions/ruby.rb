def insertion_sort_list(head)
  hand = ListNode.new # sentinel before the sorted nodes
  deck = head
  while deck
    node = deck
    deck = deck.next
    spot = hand
    # Pass equal values too, so equal nodes keep their order.
    spot = spot.next while spot.next && spot.next.val <= node.val
    node.next = spot.next
    spot.next = node
  end
  hand.next
end
