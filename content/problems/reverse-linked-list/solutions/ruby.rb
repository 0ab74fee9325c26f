def reverse_list(head)
  prev = nil
  curr = head
  while curr
    following = curr.next # save the rest before the link is turned
    curr.next = prev
    prev = curr
    curr = following
  end
  prev
end
