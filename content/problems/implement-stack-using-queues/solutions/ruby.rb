class MyStack
  def initialize
    @queue = [] # used only as a queue: push at the back, shift from the front; the top is at the front
  end

  def push(x)
    @queue.push(x)
    # Rotate the older elements behind x, so x comes round to the front.
    (@queue.size - 1).times { @queue.push(@queue.shift) }
  end

  def pop
    @queue.shift
  end

  def top
    @queue.first
  end

  def empty
    @queue.empty?
  end
end
