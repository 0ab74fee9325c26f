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

def max_score(nums1, nums2, k)
  heap = MinHeap.new # the k largest points seen so far
  sum = 0
  best = 0
  nums2.each_index.sort_by { |i| -nums2[i] }.each do |i|
    heap.push(nums1[i])
    sum += nums1[i]
    sum -= heap.pop if heap.size > k
    # nums2[i] is the smallest stamina among every runner seen so far.
    best = [best, sum * nums2[i]].max if heap.size == k
  end
  best
end
