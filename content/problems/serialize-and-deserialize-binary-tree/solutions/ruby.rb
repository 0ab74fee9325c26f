# Level order with "#" for a missing child, tokens separated by commas.

# Encodes a tree to a single string.
#
# @param {TreeNode} root
# @return {String}
def serialize(root)
  order = [root]
  head = 0
  while head < order.size
    node = order[head]
    head += 1
    order.push(node.left, node.right) if node
  end
  # order is the breadth-first sequence itself, missing children included
  order.map { |node| node ? node.val.to_s : '#' }.join(',')
end

# Decodes your encoded data to tree.
#
# @param {String} data
# @return {TreeNode}
def deserialize(data)
  nodes = data.split(',').map { |token| token == '#' ? nil : TreeNode.new(token.to_i) }
  # The real nodes, in the order they appear, are exactly the queue order of the writer:
  # each one takes the next two entries as its children.
  pos = 1
  nodes.each do |node|
    next unless node
    node.left = nodes[pos]
    node.right = nodes[pos + 1]
    pos += 2
  end
  nodes[0]
end
