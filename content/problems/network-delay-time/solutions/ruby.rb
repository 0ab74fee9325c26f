# Dijkstra's algorithm; Ruby has no heap in its standard library, so a small binary one is kept in an array.
def network_delay_time(times, n, k)
  out = Hash.new { |h, key| h[key] = [] }
  times.each { |u, v, w| out[u] << [v, w] }

  heap = [[0, k]]
  push = lambda do |item|
    heap << item
    i = heap.size - 1
    while i > 0 && heap[(i - 1) / 2][0] > heap[i][0]
      heap[(i - 1) / 2], heap[i] = heap[i], heap[(i - 1) / 2]
      i = (i - 1) / 2
    end
  end
  pop = lambda do
    top = heap[0]
    last = heap.pop
    unless heap.empty?
      heap[0] = last
      i = 0
      loop do
        m = i
        [2 * i + 1, 2 * i + 2].each { |c| m = c if c < heap.size && heap[c][0] < heap[m][0] }
        break if m == i
        heap[m], heap[i] = heap[i], heap[m]
        i = m
      end
    end
    top
  end

  settled = Array.new(n + 1, false)
  count = 0
  latest = 0
  until heap.empty?
    t, u = pop.call
    next if settled[u] # a slower copy pushed before a better route was found
    settled[u] = true
    count += 1
    latest = t
    out[u].each { |v, w| push.call([t + w, v]) unless settled[v] }
  end
  count == n ? latest : -1
end
