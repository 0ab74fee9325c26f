def max_distance(grid)
  n = grid.size
  seen = grid.map { |row| row.map { |cell| cell == 1 } }
  ring = []
  grid.each_with_index do |row, r|
    row.each_with_index { |cell, c| ring << [r, c] if cell == 1 }
  end
  return -1 if ring.empty? || ring.size == n * n # no land, or no water

  rounds = -1
  until ring.empty?
    rounds += 1 # every square of this ring is `rounds` steps from land
    nxt = []
    ring.each do |r, c|
      [[r + 1, c], [r - 1, c], [r, c + 1], [r, c - 1]].each do |nr, nc|
        next unless nr.between?(0, n - 1) && nc.between?(0, n - 1) && !seen[nr][nc]

        seen[nr][nc] = true
        nxt << [nr, nc]
      end
    end
    ring = nxt
  end
  rounds
end
