# @param {TreeNode} root
# @return {Integer}
def diameter_of_binary_tree(root)
  # Level order puts every child after its parent.
  nodes = [root]
  parent = [-1]
  is_left = [false]
  i = 0
  while i < nodes.size
    node = nodes[i]
    [[node.left, true], [node.right, false]].each do |child, left_side|
      next unless child

      nodes << child
      parent << i
      is_left << left_side
    end
    i += 1
  end

  left_height = Array.new(nodes.size, 0)
  right_height = Array.new(nodes.size, 0)
  best = 0
  # Backwards, both children of a node are finished before the node itself.
  (nodes.size - 1).downto(0) do |j|
    best = [best, left_height[j] + right_height[j]].max
    next if parent[j].negative?

    height = 1 + [left_height[j], right_height[j]].max
    if is_left[j]
      left_height[parent[j]] = height
    else
      right_height[parent[j]] = height
    end
  end
  best
end
