STEPS = [[1, 0], [-1, 0], [0, 1], [0, -1]].freeze

def shortest_bridge(grid)
  n = grid.size
  start_row = grid.index { |row| row.include?(1) }
  start = [start_row, grid[start_row].index(1)]
  grid[start[0]][start[1]] = 2
  frontier = [start]
  stack = [start]
  until stack.empty? # flood-fill the first island, marking it 2
    r, c = stack.pop
    STEPS.each do |dr, dc|
      nr = r + dr
      nc = c + dc
      next unless nr.between?(0, n - 1) && nc.between?(0, n - 1) && grid[nr][nc] == 1

      grid[nr][nc] = 2
      frontier << [nr, nc]
      stack << [nr, nc]
    end
  end
  filled = 0
  loop do
    ring = []
    frontier.each do |r, c|
      STEPS.each do |dr, dc|
        nr = r + dr
        nc = c + dc
        next unless nr.between?(0, n - 1) && nc.between?(0, n - 1)
        return filled if grid[nr][nc] == 1 # touched the second island
        next unless grid[nr][nc].zero?

        grid[nr][nc] = 2
        ring << [nr, nc]
      end
    end
    frontier = ring
    filled += 1
  end
end
