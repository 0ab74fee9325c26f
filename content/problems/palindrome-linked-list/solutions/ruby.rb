def is_palindrome(head)
  # slow stops on the last node of the first half (the middle one for an odd length).
  slow = fast = head
  while fast.next && fast.next.next
    slow = slow.next
    fast = fast.next.next
  end

  back = reverse_nodes(slow.next)
  same = true
  front = head
  node = back
  while node
    if front.val != node.val
      same = false
      break
    end
    front = front.next
    node = node.next
  end

  slow.next = reverse_nodes(back) # give the caller its list back unchanged
  same
end

def reverse_nodes(head)
  prev = nil
  while head
    following = head.next
    head.next = prev
    prev = head
    head = following
  end
  prev
end
