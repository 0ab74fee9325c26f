def min_path_sum(grid)
  n = grid[0].size
  best = Array.new(n, Float::INFINITY)
  best[0] = 0 # nothing paid before the start
  grid.each do |row|
    best[0] += row[0] # the first column is only reached from above
    (1...n).each do |c|
      # best[c] is still the cell above; best[c - 1] is the new cell to the left
      best[c] = row[c] + [best[c], best[c - 1]].min
    end
  end
  best[-1]
end
