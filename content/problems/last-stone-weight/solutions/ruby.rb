# Ruby has no built-in heap, so the pile is a small array-backed max-heap:
# every parent is at least as heavy as its children.
def last_stone_weight(stones)
  heap = []

  push = lambda do |w|
    heap << w
    i = heap.size - 1
    while i > 0 && heap[(i - 1) / 2] < heap[i]
      parent = (i - 1) / 2
      heap[parent], heap[i] = heap[i], heap[parent]
      i = parent
    end
  end

  pop = lambda do
    top = heap[0]
    last = heap.pop
    unless heap.empty?
      heap[0] = last
      i = 0
      loop do
        largest = [i, 2 * i + 1, 2 * i + 2].select { |j| j < heap.size }.max_by { |j| heap[j] }
        break if heap[largest] == heap[i]

        heap[largest], heap[i] = heap[i], heap[largest]
        i = largest
      end
    end
    top
  end

  stones.each { |w| push.call(w) }
  while heap.size > 1
    y = pop.call
    x = pop.call
    push.call(y - x) if y > x
  end
  heap.first || 0
end
