# @param {TreeNode} root
# @return {Integer}
def width_of_binary_tree(root)
  best = 0
  level = [[root, 0]]
  until level.empty?
    first = level.first[1]
    best = [best, level.last[1] - first + 1].max
    # Count from the level's first node so the places stay small.
    level = level.flat_map do |node, place|
      r = place - first
      [[node.left, 2 * r], [node.right, 2 * r + 1]].select { |child, _| child }
    end
  end
  best
end
