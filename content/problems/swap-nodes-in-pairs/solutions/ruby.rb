def swap_pairs(head)
  dummy = ListNode.new(0, head)
  prev = dummy
  while prev.next&.next
    first = prev.next
    second = first.next
    # prev -> first -> second -> rest  becomes  prev -> second -> first -> rest
    first.next = second.next
    second.next = first
    prev.next = second
    prev = first # first now stands just before the next pair
  end
  dummy.next
end
