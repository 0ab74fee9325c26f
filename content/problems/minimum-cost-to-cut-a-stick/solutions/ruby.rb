def min_cost(n, cuts)
  points = [0, *cuts.sort, n]
  size = points.length
  # cost[a][b]: cheapest way to make every cut strictly between points[a] and points[b]
  cost = Array.new(size) { Array.new(size, 0) }
  (2...size).each do |gap|
    (0...(size - gap)).each do |a|
      b = a + gap
      # the first cut at points[k] costs the whole piece and splits the range in two
      cost[a][b] = points[b] - points[a] + ((a + 1)...b).map { |k| cost[a][k] + cost[k][b] }.min
    end
  end
  cost[0][size - 1]
end
