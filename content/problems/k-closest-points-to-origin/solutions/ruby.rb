# The k nearest points so far, in a max-heap keyed by squared distance (the farthest at the root).
def k_closest(points, k)
  dist = ->(p) { p[0] * p[0] + p[1] * p[1] }
  heap = []
  points.each do |p|
    if heap.size < k
      heap << p
      i = heap.size - 1
      while i > 0 && dist.(heap[(i - 1) / 2]) < dist.(heap[i])
        heap[i], heap[(i - 1) / 2] = heap[(i - 1) / 2], heap[i]
        i = (i - 1) / 2
      end
    elsif dist.(p) < dist.(heap[0])
      heap[0] = p
      i = 0
      loop do
        farthest = [i, 2 * i + 1, 2 * i + 2].select { |j| j < heap.size }.max_by { |j| dist.(heap[j]) }
        break if farthest == i

        heap[i], heap[farthest] = heap[farthest], heap[i]
        i = farthest
      end
    end
  end
  heap
end
