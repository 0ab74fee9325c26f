# @param {TreeNode} p
# @param {TreeNode} q
# @return {Boolean}
def is_same_tree(p, q)
  stack = [[p, q]]
  until stack.empty?
    a, b = stack.pop
    next if a.nil? && b.nil?
    return false if a.nil? || b.nil? || a.val != b.val

    # Children are always paired with the child on the same side.
    stack << [a.right, b.right] << [a.left, b.left]
  end
  true
end
