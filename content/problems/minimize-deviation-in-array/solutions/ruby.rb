def minimum_deviation(nums)
  # Start at the top of every chain: odd values doubled, even values as they are.
  heap = nums.map { |num| num.odd? ? num * 2 : num }
  smallest = heap.min
  heap.sort! { |a, b| b <=> a } # a list sorted in descending order is already a max-heap
  best = heap[0] - smallest
  until heap[0].odd? # the walk ends once the maximum cannot shrink any further
    half = heap[0] / 2
    smallest = half if half < smallest
    sift_down_root(heap, half)
    best = [best, heap[0] - smallest].min
  end
  best
end

# Puts value at the root of the max-heap and sinks it to its place.
def sift_down_root(heap, value)
  heap[0] = value
  i = 0
  loop do
    largest = [i, 2 * i + 1, 2 * i + 2].select { |j| j < heap.size }.max_by { |j| heap[j] }
    break if heap[largest] == heap[i]

    heap[i], heap[largest] = heap[largest], heap[i]
    i = largest
  end
end
