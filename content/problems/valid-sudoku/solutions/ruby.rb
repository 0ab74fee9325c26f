def is_valid_sudoku(board)
  # Bit d - 1 of a mask is set once digit d has appeared in that row, column or box.
  rows = Array.new(9, 0)
  cols = Array.new(9, 0)
  boxes = Array.new(9, 0)
  board.each_with_index do |row, r|
    row.each_with_index do |cell, c|
      next if cell == '.'

      bit = 1 << (cell.to_i - 1)
      b = (r / 3) * 3 + c / 3
      return false if (rows[r] | cols[c] | boxes[b]) & bit != 0

      rows[r] |= bit
      cols[c] |= bit
      boxes[b] |= bit
    end
  end
  true
end
