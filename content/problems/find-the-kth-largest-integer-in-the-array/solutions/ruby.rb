# The k largest so far in a min-heap keyed by [length, text]: longer means larger, ties compare as text.
def kth_largest_number(nums, k)
  heap = []
  nums.each do |s|
    key = [s.size, s]
    if heap.size < k
      heap << key
      i = heap.size - 1
      while i > 0 && (heap[i] <=> heap[(i - 1) / 2]) < 0
        heap[i], heap[(i - 1) / 2] = heap[(i - 1) / 2], heap[i]
        i = (i - 1) / 2
      end
    elsif (key <=> heap[0]) > 0
      heap[0] = key
      i = 0
      loop do
        smallest = [i, 2 * i + 1, 2 * i + 2].select { |j| j < heap.size }.min_by { |j| heap[j] }
        break if smallest == i

        heap[i], heap[smallest] = heap[smallest], heap[i]
        i = smallest
      end
    end
  end
  heap[0][1]
end
