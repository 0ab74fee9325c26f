def remove_nth_from_end(head, n)
  dummy = ListNode.new(0, head)
  lead = trail = dummy
  # With lead n + 1 nodes ahead, trail ends just before the node to remove.
  (n + 1).times { lead = lead.next }
  while lead
    lead = lead.next
    trail = trail.next
  end
  trail.next = trail.next.next
  dummy.next
end
