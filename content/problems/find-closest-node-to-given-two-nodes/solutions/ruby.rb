def closest_meeting_node(edges, node1, node2)
  n = edges.size
  seen1 = Array.new(n, false)
  seen2 = Array.new(n, false)
  # Moves one friend along; -1 once they hit a dead end or come back to a junction of their own walk.
  step = lambda do |node, seen|
    return -1 if node == -1

    nxt = edges[node]
    nxt != -1 && seen[nxt] ? -1 : nxt
  end
  a = node1
  b = node2
  while a != -1 || b != -1
    seen1[a] = true if a != -1
    seen2[b] = true if b != -1
    # Only the two current junctions can have a larger walk of exactly this many steps.
    found = [a, b].select { |x| x != -1 && seen1[x] && seen2[x] }
    return found.min unless found.empty?

    a = step.(a, seen1)
    b = step.(b, seen2)
  end
  -1
end
