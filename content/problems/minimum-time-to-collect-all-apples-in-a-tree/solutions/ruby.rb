def min_time(n, edges, has_apple)
  graph = Array.new(n) { [] }
  edges.each do |a, b|
    graph[a] << b
    graph[b] << a
  end

  # Breadth-first order from the root: parents always come before their children.
  parent = Array.new(n, -1)
  order = [0]
  head = 0
  while head < order.size
    v = order[head]
    head += 1
    graph[v].each do |w|
      next if w == parent[v]

      parent[w] = v
      order << w
    end
  end

  # Backwards, every child is settled before its parent.
  needed = has_apple.dup
  seconds = 0
  order.drop(1).reverse_each do |v|
    next unless needed[v]

    seconds += 2
    needed[parent[v]] = true
  end
  seconds
end
