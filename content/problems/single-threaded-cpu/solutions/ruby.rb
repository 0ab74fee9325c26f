# A small binary min-heap; Ruby's standard library has none.
class MinHeap
  def initialize
    @items = []
  end

  def empty?
    @items.empty?
  end

  def push(item)
    @items << item
    i = @items.size - 1
    while i > 0 && (@items[i] <=> @items[(i - 1) / 2]) < 0
      @items[i], @items[(i - 1) / 2] = @items[(i - 1) / 2], @items[i]
      i = (i - 1) / 2
    end
  end

  def pop
    top = @items[0]
    last = @items.pop
    unless @items.empty?
      @items[0] = last
      i = 0
      loop do
        first = [i, 2 * i + 1, 2 * i + 2].select { |j| j < @items.size }.min_by { |j| @items[j] }
        break if first == i

        @items[i], @items[first] = @items[first], @items[i]
        i = first
      end
    end
    top
  end
end

def get_order(tasks)
  n = tasks.size
  arrivals = (0...n).sort_by { |i| tasks[i][0] }
  waiting = MinHeap.new # [job length, index]: the shortest job, then the lower index
  order = []
  time = 0
  nxt = 0
  while order.size < n
    time = tasks[arrivals[nxt]][0] if waiting.empty? && time < tasks[arrivals[nxt]][0] # idle
    while nxt < n && tasks[arrivals[nxt]][0] <= time
      i = arrivals[nxt]
      waiting.push([tasks[i][1], i])
      nxt += 1
    end
    length, i = waiting.pop
    order << i
    time += length
  end
  order
end
