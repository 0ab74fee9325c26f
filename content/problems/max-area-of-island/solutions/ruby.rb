def max_area_of_island(grid)
  rows = grid.size
  cols = grid[0].size
  visited = Array.new(rows) { Array.new(cols, false) }
  best = 0
  rows.times do |r|
    cols.times do |c|
      next if grid[r][c] != 1 || visited[r][c]

      visited[r][c] = true
      stack = [[r, c]]
      area = 0
      # Squares are marked when pushed, so each one is counted exactly once.
      until stack.empty?
        y, x = stack.pop
        area += 1
        [[y + 1, x], [y - 1, x], [y, x + 1], [y, x - 1]].each do |ny, nx|
          next unless ny.between?(0, rows - 1) && nx.between?(0, cols - 1)
          next if grid[ny][nx] != 1 || visited[ny][nx]

          visited[ny][nx] = true
          stack.push([ny, nx])
        end
      end
      best = [best, area].max
    end
  end
  best
end
