def shift_grid(grid, k)
  n = grid[0].length
  flat = grid.flatten
  # a shift of k places to the right is a rotation of the flat line by -k
  flat.rotate(-(k % flat.length)).each_slice(n).to_a
end
