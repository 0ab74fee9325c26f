# @param {TreeNode} root
# @return {TreeNode}
def invert_tree(root)
  return nil if root.nil?

  queue = [root]
  until queue.empty?
    node = queue.shift
    # Swapping two pointers carries whole subtrees, so the order of the visits does not matter.
    node.left, node.right = node.right, node.left
    queue << node.left if node.left
    queue << node.right if node.right
  end
  root
end
