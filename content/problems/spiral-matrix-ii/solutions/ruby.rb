def generate_matrix(n)
  grid = Array.new(n) { Array.new(n, 0) }
  value = 0
  next_value = -> { value += 1 }
  top = 0
  bottom = n - 1
  while top <= bottom
    left = top
    right = bottom
    left.upto(right) { |c| grid[top][c] = next_value.call }
    (top + 1).upto(bottom) { |r| grid[r][right] = next_value.call }
    # only a ring wider than one cell has a bottom row and a left column
    if top < bottom
      (right - 1).downto(left) { |c| grid[bottom][c] = next_value.call }
      (bottom - 1).downto(top + 1) { |r| grid[r][left] = next_value.call }
    end
    top += 1
    bottom -= 1
  end
  grid
end
