# A min-heap of integers, enough to keep the k largest values of a stream.
class MinHeap
  def initialize
    @items = []
  end

  def size
    @items.size
  end

  def push(value)
    @items << value
    i = @items.size - 1
    while i > 0 && @items[(i - 1) / 2] > @items[i]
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
      smallest = [i, 2 * i + 1, 2 * i + 2].select { |j| j < @items.size }.min_by { |j| @items[j] }
      break if @items[smallest] == @items[i]

      @items[i], @items[smallest] = @items[smallest], @items[i]
      i = smallest
    end
    root
  end
end

def max_performance(n, speed, efficiency, k)
  team = MinHeap.new # the k fastest speeds seen so far
  sum = 0
  best = 0
  (0...n).sort_by { |i| -efficiency[i] }.each do |i|
    team.push(speed[i])
    sum += speed[i]
    sum -= team.pop if team.size > k
    # efficiency[i] is the lowest efficiency among everyone seen so far.
    best = [best, sum * efficiency[i]].max
  end
  best % 1_000_000_007 # the remainder only after the true maximum is known
end
