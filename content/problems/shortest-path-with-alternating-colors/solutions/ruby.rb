def shortest_alternating_paths(n, red_edges, blue_edges)
  out = Array.new(2) { Array.new(n) { [] } } # out[colour][stop]
  red_edges.each { |a, b| out[0][a] << b }
  blue_edges.each { |a, b| out[1][a] << b }

  # dist[c][x]: fewest legs to x arriving by colour c; -1 while unreached.
  dist = Array.new(2) { Array.new(n, -1) }
  dist[0][0] = dist[1][0] = 0
  queue = [[0, 0], [0, 1]]
  head = 0
  while head < queue.size
    x, last = queue[head]
    head += 1
    nxt = 1 - last
    out[nxt][x].each do |y|
      next unless dist[nxt][y] == -1

      dist[nxt][y] = dist[last][x] + 1
      queue << [y, nxt]
    end
  end

  (0...n).map do |x|
    reached = [dist[0][x], dist[1][x]].reject { |d| d == -1 }
    reached.empty? ? -1 : reached.min
  end
end
