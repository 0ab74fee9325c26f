def find_duplicate_subtrees(root)
  # Breadth-first order: every parent comes before its children.
  order = root ? [root] : []
  head = 0
  while head < order.size
    node = order[head]
    head += 1
    order << node.left if node.left
    order << node.right if node.right
  end

  shape_ids = {} # [value, left kind, right kind] -> kind number
  kind_of = {}.compare_by_identity
  kind_of[nil] = 0
  copies = Array.new(order.size + 1, 0)
  found = []
  # Backwards, both children already have their kind when the parent is read.
  order.reverse_each do |node|
    key = [node.val, kind_of[node.left], kind_of[node.right]]
    kind = (shape_ids[key] ||= shape_ids.size + 1)
    kind_of[node] = kind
    copies[kind] += 1
    found << node if copies[kind] == 2
  end
  found
end
