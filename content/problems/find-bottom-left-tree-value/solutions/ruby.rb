def find_bottom_left_value(root)
  queue = [root]
  node = root
  until queue.empty?
    node = queue.shift
    # Right before left: each level leaves the queue from right to left.
    queue << node.right if node.right
    queue << node.left if node.left
  end
  # The last node out is the leftmost of the deepest level.
  node.val
end
