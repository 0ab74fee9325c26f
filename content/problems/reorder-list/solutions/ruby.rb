def reorder_list(head)
  # slow stops on the last node of the first half (the middle one for an odd length).
  slow = fast = head
  while fast.next&.next
    slow = slow.next
    fast = fast.next.next
  end

  second = reverse_nodes(slow.next)
  slow.next = nil # cut, so the first half ends cleanly

  first = head
  while second
    first_next = first.next
    second_next = second.next
    first.next = second
    second.next = first_next
    first = first_next
    second = second_next
  end
  nil
end

def reverse_nodes(node)
  prev = nil
  while node
    following = node.next
    node.next = prev
    prev = node
    node = following
  end
  prev
end
