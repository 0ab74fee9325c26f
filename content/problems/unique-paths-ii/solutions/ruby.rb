def unique_paths_with_obstacles(obstacle_grid)
  n = obstacle_grid[0].size
  row = Array.new(n, 0)
  row[0] = 1 # one way to stand on the start, cleared below if it is blocked
  obstacle_grid.each do |cells|
    cells.each_with_index do |cell, c|
      if cell == 1
        row[c] = 0 # no route passes a pallet
      elsif c.positive?
        row[c] += row[c - 1] # above (old value) plus left (new value)
      end
    end
  end
  row[-1]
end
