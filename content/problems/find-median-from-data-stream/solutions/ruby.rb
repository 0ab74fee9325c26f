# A binary heap ordered by a block that says whether a belongs nearer the root than b.
class Heap
  def initialize(&before)
    @items = []
    @before = before
  end

  def size
    @items.size
  end

  def peek
    @items[0]
  end

  def push(value)
    @items << value
    i = @items.size - 1
    while i > 0
      parent = (i - 1) / 2
      break unless @before.call(@items[i], @items[parent])

      @items[i], @items[parent] = @items[parent], @items[i]
      i = parent
    end
  end

  def pop
    root = @items[0]
    last = @items.pop
    return root if @items.empty?

    @items[0] = last
    i = 0
    loop do
      best = i
      [2 * i + 1, 2 * i + 2].each do |child|
        best = child if child < @items.size && @before.call(@items[child], @items[best])
      end
      break if best == i

      @items[i], @items[best] = @items[best], @items[i]
      i = best
    end
    root
  end
end

class MedianFinder
  def initialize
    @low = Heap.new { |a, b| a > b }  # smaller half, largest at the root
    @high = Heap.new { |a, b| a < b } # larger half, smallest at the root
  end

  def add_num(num)
    @low.push(num)
    # The largest of low moves up, so low never holds a value above high's smallest.
    @high.push(@low.pop)
    @low.push(@high.pop) if @high.size > @low.size
    nil
  end

  def find_median
    return @low.peek.to_f if @low.size > @high.size

    (@low.peek + @high.peek) / 2.0
  end
end
