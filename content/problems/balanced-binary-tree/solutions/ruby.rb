# @param {TreeNode} root
# @return {Boolean}
def is_balanced(root)
  return true if root.nil?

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
  # Backwards, both subtree heights of a node are final when it is reached.
  (nodes.size - 1).downto(0) do |j|
    return false if (left_height[j] - right_height[j]).abs > 1
    next if parent[j].negative?

    height = 1 + [left_height[j], right_height[j]].max
    if is_left[j]
      left_height[parent[j]] = height
    else
      right_height[parent[j]] = height
    end
  end
  true
end
