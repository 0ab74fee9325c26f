def remove_elements(head, val)
  dummy = ListNode.new(0, head) # gives the head a predecessor too
  node = dummy
  while node.next
    if node.next.val == val
      node.next = node.next.next # stay: the new node.next is unchecked
    else
      node = node.next
    end
  end
  dummy.next
end
