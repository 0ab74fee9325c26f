def spiral_order(matrix)
  order = []
  top = 0
  bottom = matrix.length - 1
  left = 0
  right = matrix[0].length - 1
  while top <= bottom && left <= right
    left.upto(right) { |c| order << matrix[top][c] }
    (top + 1).upto(bottom) { |r| order << matrix[r][right] }
    # a bottom row and left column exist only when the block is more than one line thick
    if top < bottom && left < right
      (right - 1).downto(left) { |c| order << matrix[bottom][c] }
      (bottom - 1).downto(top + 1) { |r| order << matrix[r][left] }
    end
    top += 1
    bottom -= 1
    left += 1
    right -= 1
  end
  order
end
