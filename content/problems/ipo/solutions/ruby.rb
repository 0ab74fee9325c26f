# A max-heap of integers.
class MaxHeap
  def initialize
    @items = []
  end

  def empty?
    @items.empty?
  end

  def push(value)
    @items << value
    i = @items.size - 1
    while i > 0 && @items[(i - 1) / 2] < @items[i]
      @items[i], @items[(i - 1) / 2] = @items[(i - 1) / 2], @items[i]
      i = (i - 1) / 2
    end
  end

  def pop
    root = @items[0]
    last = @items.pop
    return root if @items.empty?

    @items[0] = last
    i = 0
    loop do
      largest = [i, 2 * i + 1, 2 * i + 2].select { |j| j < @items.size }.max_by { |j| @items[j] }
      break if @items[largest] == @items[i]

      @items[i], @items[largest] = @items[largest], @items[i]
      i = largest
    end
    root
  end
end

def find_maximized_capital(k, w, profits, capital)
  projects = capital.zip(profits).sort
  unlocked = MaxHeap.new # profits of the projects the money already reaches
  nxt = 0
  k.times do
    while nxt < projects.size && projects[nxt][0] <= w
      unlocked.push(projects[nxt][1])
      nxt += 1
    end
    break if unlocked.empty? # nothing affordable is left, so the money stays as it is

    w += unlocked.pop
  end
  w
end
