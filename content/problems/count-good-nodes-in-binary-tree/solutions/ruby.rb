def good_nodes(root)
  good = 0
  # Each entry carries the largest value on the path above its node.
  stack = [[root, root.val]]
  until stack.empty?
    node, highest = stack.pop
    good += 1 if node.val >= highest
    highest = [highest, node.val].max
    [node.left, node.right].each { |child| stack.push([child, highest]) if child }
  end
  good
end
