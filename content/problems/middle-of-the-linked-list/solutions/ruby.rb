def middle_node(head)
  slow = fast = head
  # fast covers twice the distance, so slow is halfway when fast runs out.
  while fast&.next
    slow = slow.next
    fast = fast.next.next
  end
  slow
end
