def delete_duplicates(head)
  node = head
  while node&.next
    if node.next.val == node.val
      node.next = node.next.next # a copy; the new successor may be one too
    else
      node = node.next
    end
  end
  head
end
