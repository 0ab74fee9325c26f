# @param {TreeNode} root1
# @param {TreeNode} root2
# @return {TreeNode}
def merge_trees(root1, root2)
  return root1 || root2 if root1.nil? || root2.nil?

  # root1 becomes the result; every pair on the stack overlaps in both trees.
  stack = [[root1, root2]]
  until stack.empty?
    a, b = stack.pop
    a.val += b.val
    if a.left.nil?
      a.left = b.left # hook in root2's side whole (or keep it empty)
    elsif b.left
      stack << [a.left, b.left]
    end
    if a.right.nil?
      a.right = b.right
    elsif b.right
      stack << [a.right, b.right]
    end
  end
  root1
end
