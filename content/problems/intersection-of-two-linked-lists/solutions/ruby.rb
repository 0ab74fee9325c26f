def get_intersection_node(head_a, head_b)
  a = head_a
  b = head_b
  # Both walks cover A's part, B's part and the shared part, so they arrive together.
  until a.equal?(b)
    a = a ? a.next : head_b
    b = b ? b.next : head_a
  end
  a
end
