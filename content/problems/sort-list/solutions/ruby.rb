# Ends the run at node after n nodes and returns what followed them.
def cut_run(node, n)
  (n - 1).times do
    break if node.nil?

    node = node.next
  end
  return nil if node.nil?

  rest = node.next
  node.next = nil
  rest
end

def merge_runs(a, b)
  sentinel = ListNode.new
  tail = sentinel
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
  tail.next = a || b
  sentinel.next
end

def sort_list(head)
  n = 0
  node = head
  while node
    n += 1
    node = node.next
  end
  sentinel = ListNode.new(0, head)
  # Merge sorted runs of width 1, 2, 4, ... until one run holds every node.
  width = 1
  while width < n
    tail = sentinel
    rest = sentinel.next
    while rest
      left = rest
      right = cut_run(left, width)
      rest = cut_run(right, width)
      tail.next = merge_runs(left, right)
      tail = tail.next while tail.next
    end
    width *= 2
  end
  sentinel.next
end
