# @param {TreeNode} root
# @return {Boolean}
def is_symmetric(root)
  stack = [[root.left, root.right]]
  until stack.empty?
    a, b = stack.pop
    next if a.nil? && b.nil?
    return false if a.nil? || b.nil? || a.val != b.val

    # Outer children against each other, inner children against each other.
    stack << [a.left, b.right] << [a.right, b.left]
  end
  true
end
