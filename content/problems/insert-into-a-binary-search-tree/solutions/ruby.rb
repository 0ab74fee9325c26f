# @param {TreeNode} root
# @param {Integer} val
# @return {TreeNode}
def insert_into_bst(root, val)
  return TreeNode.new(val) if root.nil?

  node = root
  loop do
    if val < node.val
      if node.left.nil?
        node.left = TreeNode.new(val) # the search ends here
        return root
      end
      node = node.left
    else
      if node.right.nil?
        node.right = TreeNode.new(val) # the search ends here
        return root
      end
      node = node.right
    end
  end
end
