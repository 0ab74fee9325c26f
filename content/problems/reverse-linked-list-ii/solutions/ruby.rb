def reverse_between(head, left, right)
  sentinel = ListNode.new(0, head)
  before = sentinel
  (left - 1).times { before = before.next }
  first = before.next
  prev = nil
  curr = first
  (right - left + 1).times do
    following = curr.next
    curr.next = prev
    prev = curr
    curr = following
  end
  # first is now the stretch's last node; prev is its new first.
  first.next = curr
  before.next = prev
  sentinel.next
end
