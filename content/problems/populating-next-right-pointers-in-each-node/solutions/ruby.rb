class Node
  attr_accessor :val, :left, :right, :next

  def initialize(val = 0, left = nil, right = nil, _next = nil)
    @val = val
    @left = left
    @right = right
    @next = _next
  end
end

def connect(root)
  leftmost = root
  while leftmost&.left
    # This level is linked already; walk it to link the level below.
    node = leftmost
    while node
      node.left.next = node.right
      node.right.next = node.next&.left # across to the next parent, or nil at the end
      node = node.next
    end
    leftmost = leftmost.left
  end
  root
end
