def build_tree(preorder, inorder)
  root = TreeNode.new(preorder[0])
  stack = [root]
  i = 0 # next inorder value whose left side is not yet known to be complete
  preorder.drop(1).each do |value|
    node = TreeNode.new(value)
    if stack.last.val != inorder[i]
      stack.last.left = node
    else
      parent = nil
      while !stack.empty? && stack.last.val == inorder[i]
        parent = stack.pop
        i += 1
      end
      parent.right = node
    end
    stack.push(node)
  end
  root
end
