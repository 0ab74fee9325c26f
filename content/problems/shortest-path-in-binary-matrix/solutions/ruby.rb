def shortest_path_binary_matrix(grid)
  n = grid.size
  return -1 if grid[0][0] == 1 || grid[n - 1][n - 1] == 1

  seen = Array.new(n) { Array.new(n, false) }
  seen[0][0] = true
  ring = [[0, 0]]
  squares = 1
  until ring.empty?
    nxt = []
    ring.each do |r, c|
      return squares if r == n - 1 && c == n - 1

      ([r - 1, 0].max..[r + 1, n - 1].min).each do |nr|
        ([c - 1, 0].max..[c + 1, n - 1].min).each do |nc|
          next unless grid[nr][nc].zero? && !seen[nr][nc]

          seen[nr][nc] = true # mark when queued, so no square joins twice
          nxt << [nr, nc]
        end
      end
    end
    ring = nxt
    squares += 1
  end
  -1
end
