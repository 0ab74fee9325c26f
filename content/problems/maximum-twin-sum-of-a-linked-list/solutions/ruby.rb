def pair_sum(head)
  slow = fast = head
  while fast # even length: slow ends on the first node of the second half
    slow = slow.next
    fast = fast.next.next
  end

  back = reverse_nodes(slow)
  best = 0
  front = head
  node = back
  while node
    best = [best, front.val + node.val].max
    front = front.next
    node = node.next
  end

  reverse_nodes(back) # give the caller its list back unchanged
  best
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
