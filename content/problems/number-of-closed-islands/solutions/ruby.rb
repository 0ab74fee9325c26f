def closed_island(grid)
  rows = grid.size
  cols = grid[0].size
  sink = lambda do |r, c|
    grid[r][c] = 1
    stack = [[r, c]]
    until stack.empty?
      y, x = stack.pop
      [[y + 1, x], [y - 1, x], [y, x + 1], [y, x - 1]].each do |ny, nx|
        next unless ny.between?(0, rows - 1) && nx.between?(0, cols - 1) && grid[ny][nx].zero?

        grid[ny][nx] = 1
        stack << [ny, nx]
      end
    end
  end

  # Islands touching the border are not closed: remove them.
  rows.times do |r|
    cols.times do |c|
      border = r.zero? || r == rows - 1 || c.zero? || c == cols - 1
      sink.call(r, c) if border && grid[r][c].zero?
    end
  end

  closed = 0
  (1...rows - 1).each do |r|
    (1...cols - 1).each do |c|
      next unless grid[r][c].zero?

      closed += 1
      sink.call(r, c)
    end
  end
  closed
end
