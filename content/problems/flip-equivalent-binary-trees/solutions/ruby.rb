# @param {TreeNode} root1
# @param {TreeNode} root2
# @return {Boolean}
def flip_equiv(root1, root2)
  value = ->(node) { node ? node.val : -1 }
  stack = [[root1, root2]]
  until stack.empty?
    a, b = stack.pop
    next if a.nil? && b.nil?
    return false if a.nil? || b.nil? || a.val != b.val

    # Distinct values leave only one way to pair the children.
    if value.(a.left) == value.(b.left)
      stack.push([a.left, b.left], [a.right, b.right])
    else
      stack.push([a.left, b.right], [a.right, b.left])
    end
  end
  true
end
