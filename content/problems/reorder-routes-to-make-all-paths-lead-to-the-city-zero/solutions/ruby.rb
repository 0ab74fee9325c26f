def min_reorder(n, connections)
  adj = Array.new(n) { [] }
  connections.each do |a, b|
    adj[a] << [b, 1] # follows the arrow, away from town 0
    adj[b] << [a, 0] # against it, towards town 0
  end
  visited = Array.new(n, false)
  visited[0] = true
  stack = [0]
  flips = 0
  until stack.empty?
    town = stack.pop
    adj[town].each do |nxt, cost|
      next if visited[nxt]

      visited[nxt] = true
      flips += cost
      stack << nxt
    end
  end
  flips
end
