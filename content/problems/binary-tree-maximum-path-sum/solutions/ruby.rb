def max_path_sum(root)
  order = [root]
  order.each { |node| order.push(*[node.left, node.right].compact) } # grows while read: breadth-first
  gain = Hash.new(0) # a missing child (nil) counts as 0
  best = root.val
  # Backwards, every child is handled before its parent.
  order.reverse_each do |node|
    left = gain[node.left]
    right = gain[node.right]
    best = [best, node.val + left + right].max # the best path turning at node
    gain[node] = [0, node.val + [left, right].max].max
  end
  best
end
