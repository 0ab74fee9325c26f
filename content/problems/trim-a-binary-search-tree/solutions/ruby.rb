def trim_bst(root, low, high)
  root = root.val < low ? root.right : root.left while root && !root.val.between?(low, high)
  return nil unless root

  # Left of a kept root everything is below high; only low can be broken there.
  node = root
  while node
    node.left = node.left.right while node.left && node.left.val < low
    node = node.left
  end
  # Right of it, only high can be broken.
  node = root
  while node
    node.right = node.right.left while node.right && node.right.val > high
    node = node.right
  end
  root
end
