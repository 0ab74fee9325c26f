def convert_bst(root)
  total = 0
  node = root
  while node
    unless node.right
      total += node.val
      node.val = total
      node = node.left
      next
    end
    # The smallest node on the right is visited just before this one.
    succ = node.right
    succ = succ.left while succ.left && !succ.left.equal?(node)
    if succ.left.nil?
      # First visit: leave a way back, then walk the larger values.
      succ.left = node
      node = node.right
    else
      # Came back along the thread: the larger values are all counted.
      succ.left = nil
      total += node.val
      node.val = total
      node = node.left
    end
  end
  root
end
