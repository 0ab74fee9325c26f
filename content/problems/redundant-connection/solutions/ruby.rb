def find_redundant_connection(edges)
  n = edges.size
  parent = (0..n).to_a
  size = Array.new(n + 1, 1) # meaningful at roots only
  find = lambda do |x|
    while parent[x] != x
      parent[x] = parent[parent[x]] # path halving
      x = parent[x]
    end
    x
  end
  edges.each do |a, b|
    ra = find.(a)
    rb = find.(b)
    return [a, b] if ra == rb # already connected: this pipe closes the loop

    ra, rb = rb, ra if size[ra] < size[rb]
    parent[rb] = ra # the smaller group hangs under the larger
    size[ra] += size[rb]
  end
  []
end
