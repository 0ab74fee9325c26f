# @param {TreeNode} root
# @param {Integer} target_sum
# @return {Boolean}
def has_path_sum(root, target_sum)
  return false if root.nil?

  # Each entry: a node and what its route still has to cover when it arrives there.
  stack = [[root, target_sum]]
  until stack.empty?
    node, target = stack.pop
    remaining = target - node.val
    return true if node.left.nil? && node.right.nil? && remaining.zero?

    [node.right, node.left].compact.each { |child| stack << [child, remaining] }
  end
  false
end
