# Prim's algorithm with a plain array: on a complete graph it beats a heap and stores no edge list.
def min_cost_connect_points(points)
  n = points.size
  in_tree = Array.new(n, false)
  best = Array.new(n, Float::INFINITY) # cheapest cable from each outside lamp to the tree
  best[0] = 0
  total = 0
  n.times do
    p = (0...n).reject { |i| in_tree[i] }.min_by { |i| best[i] }
    in_tree[p] = true
    total += best[p]
    px, py = points[p]
    points.each_with_index do |(x, y), i|
      next if in_tree[i]
      d = (x - px).abs + (y - py).abs
      best[i] = d if d < best[i]
    end
  end
  total
end
