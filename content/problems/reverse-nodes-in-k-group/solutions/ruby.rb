def reverse_k_group(head, k)
  dummy = ListNode.new(0, head)
  group_prev = dummy
  loop do
    kth = group_prev
    k.times do
      kth = kth.next
      return dummy.next if kth.nil? # fewer than k nodes left: they keep their order
    end
    group_next = kth.next
    first = group_prev.next
    # Reverse the group onto group_next, so its old first node points past the group.
    prev = group_next
    node = first
    until node.equal?(group_next)
      following = node.next
      node.next = prev
      prev = node
      node = following
    end
    group_prev.next = kth
    group_prev = first
  end
end
