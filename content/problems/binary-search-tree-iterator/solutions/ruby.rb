class BSTIterator
  def initialize(root)
    @stack = [] # the smallest value still to come is on top
    push_left_edge(root)
  end

  def next
    node = @stack.pop
    # Everything left of node is done; its right subtree holds the next values.
    push_left_edge(node.right)
    node.val
  end

  def has_next
    !@stack.empty?
  end

  private

  def push_left_edge(node)
    while node
      @stack.push(node)
      node = node.left
    end
  end
end
