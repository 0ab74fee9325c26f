# @param {TreeNode} root
# @return {Integer}
def min_diff_in_bst(root)
  best = Float::INFINITY
  previous = nil
  inorder = lambda do |node|
    return if node.nil?

    inorder.call(node.left)
    # Inorder visits values in increasing order, so only the previous one can be closest.
    best = [best, node.val - previous].min unless previous.nil?
    previous = node.val
    inorder.call(node.right)
  end
  inorder.call(root)
  best
end
