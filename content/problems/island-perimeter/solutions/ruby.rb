def island_perimeter(grid)
  perimeter = 0
  grid.each_with_index do |row, r|
    row.each_with_index do |cell, c|
      next unless cell == 1

      perimeter += 4
      # Each border is seen once, from the square below it or to its right.
      perimeter -= 2 if r > 0 && grid[r - 1][c] == 1
      perimeter -= 2 if c > 0 && row[c - 1] == 1
    end
  end
  perimeter
end
