# @param {TreeNode} root
# @param {Integer} key
# @return {TreeNode}
def delete_node(root, key)
  parent = nil
  node = root
  while node && node.val != key
    parent = node
    node = key < node.val ? node.left : node.right
  end
  return root if node.nil?

  if node.left && node.right
    # The successor is the leftmost node on the right; it has no left child.
    parent = node
    successor = node.right
    while successor.left
      parent = successor
      successor = successor.left
    end
    node.val = successor.val
    node = successor
  end
  child = node.left || node.right
  return child if parent.nil?

  if parent.left.equal?(node)
    parent.left = child
  else
    parent.right = child
  end
  root
end
