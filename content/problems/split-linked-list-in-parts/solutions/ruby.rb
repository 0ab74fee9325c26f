def split_list_to_parts(head, k)
  n = 0
  node = head
  while node
    n += 1
    node = node.next
  end
  base, extra = n.divmod(k)
  node = head
  Array.new(k) do |i|
    part = node
    size = base + (i < extra ? 1 : 0)
    if size.positive?
      (size - 1).times { node = node.next }
      # Cut after the part's last node and carry on with the rest.
      rest = node.next
      node.next = nil
      node = rest
    end
    part
  end
end
