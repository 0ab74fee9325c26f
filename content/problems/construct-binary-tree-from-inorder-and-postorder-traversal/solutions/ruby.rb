def build_tree(inorder, postorder)
  root = TreeNode.new(postorder.last)
  stack = [root] # nodes whose left side may still receive a child
  i = inorder.length - 1
  postorder[0...-1].reverse_each do |value|
    node = TreeNode.new(value)
    if stack.last.val != inorder[i]
      stack.last.right = node
    else
      # The top's right subtree is complete; climb to the node whose left side is next.
      parent = nil
      while !stack.empty? && stack.last.val == inorder[i]
        parent = stack.pop
        i -= 1
      end
      parent.left = node
    end
    stack.push(node)
  end
  root
end
