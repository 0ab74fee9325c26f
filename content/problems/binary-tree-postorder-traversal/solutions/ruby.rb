# @param {TreeNode} root
# @return {Integer[]}
def postorder_traversal(root)
  values = []
  stack = []
  node = root
  last = nil
  while node || !stack.empty?
    while node
      stack.push(node)
      node = node.left
    end
    top = stack.last
    # A right child equal to last means the right subtree is already written.
    if top.right && !top.right.equal?(last)
      node = top.right
    else
      stack.pop
      values << top.val
      last = top
    end
  end
  values
end
