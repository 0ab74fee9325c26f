def merge_k_lists(lists)
  return nil if lists.empty?

  # Each round merges neighbours in pairs and halves the number of lists.
  round = lists
  round = round.each_slice(2).map { |a, b| merge_two(a, b) } while round.size > 1
  round.first
end

def merge_two(a, b)
  dummy = tail = ListNode.new(0)
  while a && b
    if a.val <= b.val
      tail.next = a
      a = a.next
    else
      tail.next = b
      b = b.next
    end
    tail = tail.next
  end
  tail.next = a || b # the rest of the other list is already sorted
  dummy.next
end
