def num_islands(grid)
  rows = grid.size
  cols = grid[0].size
  seen = Array.new(rows) { Array.new(cols, false) }
  islands = 0
  rows.times do |r|
    cols.times do |c|
      next if grid[r][c] != "1" || seen[r][c]

      islands += 1
      seen[r][c] = true
      stack = [[r, c]]
      # An explicit stack: a long island would nest too deeply for recursion.
      until stack.empty?
        y, x = stack.pop
        [[y + 1, x], [y - 1, x], [y, x + 1], [y, x - 1]].each do |ny, nx|
          next unless ny.between?(0, rows - 1) && nx.between?(0, cols - 1)
          next if grid[ny][nx] != "1" || seen[ny][nx]

          seen[ny][nx] = true
          stack.push([ny, nx])
        end
      end
    end
  end
  islands
end
