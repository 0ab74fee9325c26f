def oranges_rotting(grid)
  rows = grid.size
  cols = grid[0].size
  state = grid.map(&:dup) # leave the caller's grid untouched
  level = []
  fresh = 0
  state.each_with_index do |row, r|
    row.each_with_index do |cell, c|
      level << [r, c] if cell == 2
      fresh += 1 if cell == 1
    end
  end
  minutes = 0
  while !level.empty? && fresh > 0
    # Everything in this level rotted in the same minute.
    level = level.flat_map do |r, c|
      [[r + 1, c], [r - 1, c], [r, c + 1], [r, c - 1]].select do |nr, nc|
        next false unless nr.between?(0, rows - 1) && nc.between?(0, cols - 1) && state[nr][nc] == 1

        state[nr][nc] = 2
        fresh -= 1
        true
      end
    end
    minutes += 1
  end
  fresh.zero? ? minutes : -1
end
