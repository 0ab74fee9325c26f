def swap_nodes(head, k)
  front = head
  (k - 1).times { front = front.next }
  # back trails the runner by k - 1 nodes, so it stops k from the end.
  runner = front
  back = head
  while runner.next
    runner = runner.next
    back = back.next
  end
  front.val, back.val = back.val, front.val
  head
end
