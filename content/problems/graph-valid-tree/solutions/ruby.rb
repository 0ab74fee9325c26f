def valid_tree(n, edges)
  return false unless edges.size == n - 1 # a tree on n computers has exactly n - 1 cables

  adj = Array.new(n) { [] }
  edges.each do |a, b|
    adj[a] << b
    adj[b] << a
  end
  seen = Array.new(n, false)
  seen[0] = true
  queue = [0]
  head = 0
  while head < queue.size
    adj[queue[head]].each do |nxt|
      next if seen[nxt]

      seen[nxt] = true
      queue << nxt
    end
    head += 1
  end
  # Every computer reached was queued once; with n - 1 cables, connected means loop-free as well.
  queue.size == n
end
