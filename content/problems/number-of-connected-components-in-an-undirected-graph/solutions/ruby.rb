def count_components(n, edges)
  adj = Array.new(n) { [] }
  edges.each do |a, b|
    adj[a] << b
    adj[b] << a
  end
  visited = Array.new(n, false)
  (0...n).count do |s|
    next false if visited[s]

    # s is the first exchange seen of a new network: mark all of it
    visited[s] = true
    queue = [s]
    until queue.empty?
      adj[queue.shift].each do |nxt|
        next if visited[nxt]

        visited[nxt] = true
        queue << nxt
      end
    end
    true
  end
end
