def kth_smallest(root, k)
  # Inorder walk with an explicit stack; it stops at the k-th visited node.
  stack = []
  node = root
  loop do
    while node
      stack.push(node)
      node = node.left
    end
    node = stack.pop
    k -= 1
    return node.val if k.zero?
    node = node.right
  end
end
