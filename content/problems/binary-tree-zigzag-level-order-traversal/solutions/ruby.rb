def zigzag_level_order(root)
  rows = []
  level = root ? [root] : []
  forwards = true
  until level.empty?
    values = level.map(&:val)
    rows << (forwards ? values : values.reverse)
    forwards = !forwards
    level = level.flat_map { |node| [node.left, node.right].compact }
  end
  rows
end
