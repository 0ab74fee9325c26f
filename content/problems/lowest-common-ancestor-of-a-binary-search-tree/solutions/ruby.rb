# @param {TreeNode} root
# @param {TreeNode} p
# @param {TreeNode} q
# @return {TreeNode}
def lowest_common_ancestor(root, p, q)
  low, high = [p.val, q.val].minmax
  node = root
  loop do
    if high < node.val
      node = node.left # both are in the left subtree
    elsif low > node.val
      node = node.right # both are in the right subtree
    else
      return node # node lies between them, or is one of them
    end
  end
end
