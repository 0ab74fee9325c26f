class NumMatrix
  def initialize(matrix)
    m = matrix.length
    n = matrix[0].length
    # @p[r][c] is the sum of the rectangle from (0, 0) to (r - 1, c - 1); row 0 and column 0 stay 0.
    @p = Array.new(m + 1) { Array.new(n + 1, 0) }
    matrix.each_with_index do |row, r|
      row.each_with_index do |value, c|
        @p[r + 1][c + 1] = value + @p[r][c + 1] + @p[r + 1][c] - @p[r][c]
      end
    end
  end

  def sum_region(row1, col1, row2, col2)
    # The anchored rectangle, minus the strip above and the strip to the left, plus their overlap.
    @p[row2 + 1][col2 + 1] - @p[row1][col2 + 1] - @p[row2 + 1][col1] + @p[row1][col1]
  end
end
