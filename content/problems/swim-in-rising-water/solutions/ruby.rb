# Cover the squares in height order and merge each with its covered neighbours; stop when the corners meet.
def swim_in_water(grid)
  n = grid.size
  where = Array.new(n * n)
  grid.each_with_index { |row, r| row.each_with_index { |h, c| where[h] = [r, c] } }
  parent = (0...n * n).to_a
  find = lambda do |x|
    x = parent[x] = parent[parent[x]] while parent[x] != x
    x
  end
  (0...n * n).each do |t|
    r, c = where[t]
    [[r + 1, c], [r - 1, c], [r, c + 1], [r, c - 1]].each do |nr, nc|
      next unless nr.between?(0, n - 1) && nc.between?(0, n - 1) && grid[nr][nc] < t
      parent[find.call(r * n + c)] = find.call(nr * n + nc)
    end
    return t if find.call(0) == find.call(n * n - 1)
  end
  n * n - 1
end
