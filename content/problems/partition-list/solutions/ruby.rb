def partition(head, x)
  low = ListNode.new
  high = ListNode.new
  low_tail = low
  high_tail = high
  node = head
  while node
    if node.val < x
      low_tail.next = node
      low_tail = node
    else
      high_tail.next = node
      high_tail = node
    end
    node = node.next
  end
  high_tail.next = nil # it may still point to a node of the low chain
  low_tail.next = high.next
  low.next
end
