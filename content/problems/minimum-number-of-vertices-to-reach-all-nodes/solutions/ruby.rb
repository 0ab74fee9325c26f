def find_smallest_set_of_vertices(n, edges)
  has_incoming = Array.new(n, false)
  edges.each { |_, b| has_incoming[b] = true } # someone can pass the news to b
  (0...n).reject { |v| has_incoming[v] }
end
