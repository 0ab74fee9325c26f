def count_sub_islands(grid1, grid2)
  rows = grid2.size
  cols = grid2[0].size
  seen = Array.new(rows) { Array.new(cols, false) }
  count = 0
  rows.times do |r|
    cols.times do |c|
      next if grid2[r][c] != 1 || seen[r][c]

      covered = true
      seen[r][c] = true
      stack = [[r, c]]
      # Keep walking after a miss, so the rest of the island is marked too.
      until stack.empty?
        y, x = stack.pop
        covered = false if grid1[y][x] == 0
        [[y + 1, x], [y - 1, x], [y, x + 1], [y, x - 1]].each do |ny, nx|
          next unless ny.between?(0, rows - 1) && nx.between?(0, cols - 1)
          next if grid2[ny][nx] != 1 || seen[ny][nx]

          seen[ny][nx] = true
          stack.push([ny, nx])
        end
      end
      count += 1 if covered
    end
  end
  count
end
