def eventual_safe_nodes(graph)
  n = graph.size
  incoming = Array.new(n) { [] }
  graph.each_with_index do |doors, node|
    doors.each { |nxt| incoming[nxt] << node }
  end
  left = graph.map(&:size) # doors not yet known to lead somewhere safe
  queue = (0...n).select { |node| left[node].zero? }
  safe = Array.new(n, false)
  head = 0
  while head < queue.size
    node = queue[head]
    head += 1
    safe[node] = true
    incoming[node].each do |prev|
      left[prev] -= 1
      queue << prev if left[prev].zero?
    end
  end
  (0...n).select { |node| safe[node] }
end
