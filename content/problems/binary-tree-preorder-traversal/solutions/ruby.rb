# @param {TreeNode} root
# @return {Integer[]}
def preorder_traversal(root)
  values = []
  stack = root ? [root] : []
  until stack.empty?
    node = stack.pop
    values << node.val
    # Right goes in first so that left comes out first.
    stack.push(node.right) if node.right
    stack.push(node.left) if node.left
  end
  values
end
