class MyLinkedList
  Node = Struct.new(:val, :prev, :next)

  def initialize
    @front = Node.new(0) # sentinels at both ends
    @rear = Node.new(0)
    @front.next = @rear
    @rear.prev = @front
    @size = 0
  end

  def get(index)
    index < @size ? node_at(index).val : -1
  end

  def add_at_head(val)
    add_at_index(0, val)
  end

  def add_at_tail(val)
    add_at_index(@size, val)
  end

  def add_at_index(index, val)
    return if index > @size

    after = node_at(index)
    before = after.prev
    node = Node.new(val, before, after)
    before.next = node
    after.prev = node
    @size += 1
  end

  def delete_at_index(index)
    return if index >= @size

    node = node_at(index)
    node.prev.next = node.next
    node.next.prev = node.prev
    @size -= 1
  end

  private

  # The node at position index; index == @size gives the rear sentinel.
  def node_at(index)
    if index < @size / 2
      node = @front.next
      index.times { node = node.next }
    else
      node = @rear
      (@size - index).times { node = node.prev }
    end
    node
  end
end
