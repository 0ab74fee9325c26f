# @param {TreeNode} root
# @return {Integer[]}
def inorder_traversal(root)
  values = []
  stack = []
  node = root
  while node || !stack.empty?
    # Dive left; every node passed still owes its value and right subtree.
    while node
      stack.push(node)
      node = node.left
    end
    node = stack.pop
    values << node.val
    node = node.right
  end
  values
end
