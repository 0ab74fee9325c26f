def is_valid_bst(root)
  # Iterative inorder walk: the values must come out strictly increasing.
  stack = []
  previous = nil
  node = root
  while node || !stack.empty?
    while node
      stack.push(node)
      node = node.left
    end
    node = stack.pop
    return false if previous && node.val <= previous
    previous = node.val
    node = node.right
  end
  true
end
