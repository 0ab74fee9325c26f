# @param {TreeNode} root
# @return {Integer}
def rob(root)
  return 0 if root.nil?

  # Level order puts every child after its parent.
  nodes = [root]
  parent = [-1]
  i = 0
  while i < nodes.size
    [nodes[i].left, nodes[i].right].compact.each do |child|
      nodes << child
      parent << i
    end
    i += 1
  end

  take = nodes.map(&:val)
  skip = Array.new(nodes.size, 0)
  # Backwards, a node's totals are final when it is reached: pass them to the parent.
  (nodes.size - 1).downto(1) do |j|
    take[parent[j]] += skip[j]
    skip[parent[j]] += [take[j], skip[j]].max
  end
  [take[0], skip[0]].max
end
