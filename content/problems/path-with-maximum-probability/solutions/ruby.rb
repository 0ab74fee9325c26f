# Dijkstra with a max-heap: a route's chance only falls as it grows. Ruby has no heap built in, so a small one is here.
def max_probability(n, edges, succ_prob, start_node, end_node)
  roads = Array.new(n) { [] }
  edges.each_with_index do |(a, b), i|
    roads[a] << [b, succ_prob[i]]
    roads[b] << [a, succ_prob[i]]
  end

  heap = [] # [chance, place], likeliest first
  push = lambda do |item|
    heap << item
    i = heap.size - 1
    while i > 0 && heap[(i - 1) / 2][0] < heap[i][0]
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
        [2 * i + 1, 2 * i + 2].each { |ch| m = ch if ch < heap.size && heap[ch][0] > heap[m][0] }
        break if m == i
        heap[m], heap[i] = heap[i], heap[m]
        i = m
      end
    end
    top
  end

  best = Array.new(n, 0.0)
  best[start_node] = 1.0
  push.call([1.0, start_node])
  until heap.empty?
    c, u = pop.call
    return c if u == end_node
    next if c < best[u] # outdated: a likelier route to u was found later
    roads[u].each do |v, p|
      next unless c * p > best[v]
      best[v] = c * p
      push.call([best[v], v])
    end
  end
  0.0
end
