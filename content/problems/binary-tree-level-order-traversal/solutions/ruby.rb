# @param {TreeNode} root
# @return {Integer[][]}
def level_order(root)
  levels = []
  current = root ? [root] : []
  until current.empty?
    # Each round turns one whole level into its values and the level below it.
    levels << current.map(&:val)
    current = current.flat_map { |node| [node.left, node.right].compact }
  end
  levels
end
