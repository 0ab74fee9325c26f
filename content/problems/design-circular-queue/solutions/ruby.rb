class MyCircularQueue
  def initialize(k)
    @slots = Array.new(k, 0)
    @head = 0 # slot of the front element
    @count = 0
  end

  def en_queue(value)
    return false if is_full

    @slots[(@head + @count) % @slots.size] = value
    @count += 1
    true
  end

  def de_queue
    return false if is_empty

    @head = (@head + 1) % @slots.size
    @count -= 1
    true
  end

  def front
    is_empty ? -1 : @slots[@head]
  end

  def rear
    is_empty ? -1 : @slots[(@head + @count - 1) % @slots.size]
  end

  def is_empty
    @count.zero?
  end

  def is_full
    @count == @slots.size
  end
end
