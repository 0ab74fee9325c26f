# @param {TreeNode} root
# @return {Integer}
def max_depth(root)
  return 0 if root.nil?

  depth = 0
  level = [root]
  until level.empty?
    depth += 1
    # Replace the whole level by the level below it.
    level = level.flat_map { |node| [node.left, node.right].compact }
  end
  depth
end
