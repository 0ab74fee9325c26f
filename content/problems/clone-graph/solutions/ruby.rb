class Node
  attr_accessor :val, :neighbors

  def initialize(val = 0, neighbors = nil)
    @val = val
    @neighbors = neighbors.nil? ? [] : neighbors
  end
end

def clone_graph(node)
  return nil if node.nil?

  # compare_by_identity: two nodes are the same key only if they are the same object.
  copies = {}.compare_by_identity
  clone = lambda do |original|
    return copies[original] if copies.key?(original)

    copy = Node.new(original.val)
    # Registered before the neighbours, so a cycle leading back here finds it.
    copies[original] = copy
    copy.neighbors = original.neighbors.map { |neighbour| clone.call(neighbour) }
    copy
  end
  # Depth is at most the number of nodes, 100 at most.
  clone.call(node)
end
