def maximal_square(matrix)
  n = matrix[0].length
  # side[j + 1]: largest square ending at column j of the current row; side[0] stays 0 as padding
  side = Array.new(n + 1, 0)
  best = 0
  matrix.each do |row|
    diagonal = 0
    row.each_with_index do |cell, j|
      above = side[j + 1]
      side[j + 1] = cell == "1" ? 1 + [diagonal, above, side[j]].min : 0
      best = side[j + 1] if side[j + 1] > best
      diagonal = above
    end
  end
  best * best
end
