# A small binary min-heap of arrays compared element by element; Ruby's standard library has none.
class MinHeap
  def initialize(items = [])
    @items = []
    items.each { |item| push(item) }
  end

  def empty?
    @items.empty?
  end

  def top
    @items[0]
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
    first = @items[0]
    last = @items.pop
    unless @items.empty?
      @items[0] = last
      i = 0
      loop do
        smallest = [i, 2 * i + 1, 2 * i + 2].select { |j| j < @items.size }.min_by { |j| @items[j] }
        break if smallest == i

        @items[i], @items[smallest] = @items[smallest], @items[i]
        i = smallest
      end
    end
    first
  end
end

def assign_tasks(servers, tasks)
  free = MinHeap.new(servers.each_with_index.to_a) # [rating, index]
  busy = MinHeap.new # [free second, index]
  time = 0
  tasks.each_with_index.map do |duration, j|
    time = [time, j].max # the job cannot start before it arrives
    time = [time, busy.top[0]].max if free.empty? # wait for the first machine to free up
    while !busy.empty? && busy.top[0] <= time
      i = busy.pop[1]
      free.push([servers[i], i])
    end
    i = free.pop[1]
    busy.push([time + duration, i])
    i
  end
end
