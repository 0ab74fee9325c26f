def min_score(n, roads)
  graph = Array.new(n + 1) { [] }
  roads.each do |a, b, d|
    graph[a] << [b, d]
    graph[b] << [a, d]
  end

  visited = Array.new(n + 1, false)
  visited[1] = true
  queue = [1]
  best = Float::INFINITY
  until queue.empty?
    graph[queue.shift].each do |nxt, d|
      best = d if d < best # every road of the region passes through here
      next if visited[nxt]

      visited[nxt] = true
      queue << nxt
    end
  end
  best
end
