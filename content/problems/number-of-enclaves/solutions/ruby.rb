def num_enclaves(grid)
  rows = grid.size
  cols = grid[0].size
  reached = Array.new(rows) { Array.new(cols, false) }
  queue = []
  rows.times do |r|
    cols.times do |c|
      next unless grid[r][c] == 1 && (r.zero? || r == rows - 1 || c.zero? || c == cols - 1)

      reached[r][c] = true
      queue << [r, c]
    end
  end

  # Every square that enters the queue can walk off the map.
  head = 0
  while head < queue.size
    y, x = queue[head]
    head += 1
    [[y + 1, x], [y - 1, x], [y, x + 1], [y, x - 1]].each do |ny, nx|
      next unless ny.between?(0, rows - 1) && nx.between?(0, cols - 1)
      next unless grid[ny][nx] == 1 && !reached[ny][nx]

      reached[ny][nx] = true
      queue << [ny, nx]
    end
  end
  grid.sum(&:sum) - queue.size
end
