def set_zeroes(matrix)
  m = matrix.length
  n = matrix[0].length
  first_row_zero = matrix[0].include?(0)
  first_col_zero = matrix.any? { |row| row[0].zero? }
  # flags: matrix[r][0] for row r, matrix[0][c] for column c
  (1...m).each do |r|
    (1...n).each do |c|
      next unless matrix[r][c].zero?

      matrix[r][0] = 0
      matrix[0][c] = 0
    end
  end
  (1...m).each do |r|
    (1...n).each do |c|
      matrix[r][c] = 0 if matrix[r][0].zero? || matrix[0][c].zero?
    end
  end
  matrix[0].fill(0) if first_row_zero
  matrix.each { |row| row[0] = 0 } if first_col_zero
  nil
end
