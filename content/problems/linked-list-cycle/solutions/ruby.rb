def has_cycle(head)
  slow = fast = head
  while fast&.next
    slow = slow.next
    fast = fast.next.next
    return true if slow.equal?(fast) # fast has caught up from behind inside the loop
  end
  false
end
