class KthLargest
  def initialize(k, nums)
    @k = k
    @heap = [] # min-heap of the k largest values so far; @heap[0] is the answer
    nums.each { |num| add(num) }
  end

  def add(val)
    if @heap.size < @k
      @heap << val
      sift_up(@heap.size - 1)
    elsif val > @heap[0]
      @heap[0] = val
      sift_down(0)
    end
    @heap[0]
  end

  private

  def sift_up(i)
    while i > 0
      parent = (i - 1) / 2
      break if @heap[parent] <= @heap[i]

      @heap[parent], @heap[i] = @heap[i], @heap[parent]
      i = parent
    end
  end

  def sift_down(i)
    loop do
      smallest = [i, 2 * i + 1, 2 * i + 2].select { |j| j < @heap.size }.min_by { |j| @heap[j] }
      break if smallest == i

      @heap[smallest], @heap[i] = @heap[i], @heap[smallest]
      i = smallest
    end
  end
end
