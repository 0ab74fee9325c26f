def rotate_right(head, k)
  return nil if head.nil?

  n = 1
  tail = head
  while tail.next
    tail = tail.next
    n += 1
  end
  t = k % n
  return head if t.zero?

  new_tail = head
  (n - t - 1).times { new_tail = new_tail.next }
  new_head = new_tail.next
  new_tail.next = nil
  tail.next = head # the old front now follows the old end
  new_head
end
