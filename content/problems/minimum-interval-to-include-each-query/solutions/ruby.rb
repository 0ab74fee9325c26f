# A binary min-heap of [length, right] pairs, ordered by length.
class CandidateHeap
  def initialize
    @items = []
  end

  def empty? = @items.empty?
  def top = @items.first

  def push(item)
    @items << item
    i = @items.size - 1
    while i.positive? && @items[(i - 1) / 2][0] > @items[i][0]
      @items[(i - 1) / 2], @items[i] = @items[i], @items[(i - 1) / 2]
      i = (i - 1) / 2
    end
  end

  def pop
    last = @items.pop
    return if @items.empty?

    @items[0] = last
    i = 0
    loop do
      smallest = i
      [2 * i + 1, 2 * i + 2].each do |child|
        smallest = child if child < @items.size && @items[child][0] < @items[smallest][0]
      end
      break if smallest == i

      @items[i], @items[smallest] = @items[smallest], @items[i]
      i = smallest
    end
  end
end

def min_interval(intervals, queries)
  by_start = intervals.sort_by(&:first)
  answer = Array.new(queries.size, -1)
  candidates = CandidateHeap.new
  i = 0
  queries.each_index.sort_by { |j| queries[j] }.each do |j|
    point = queries[j]
    while i < by_start.size && by_start[i][0] <= point
      left, right = by_start[i]
      candidates.push([right - left + 1, right])
      i += 1
    end
    candidates.pop while !candidates.empty? && candidates.top[1] < point # expired for every later point
    answer[j] = candidates.top[0] unless candidates.empty?
  end
  answer
end
