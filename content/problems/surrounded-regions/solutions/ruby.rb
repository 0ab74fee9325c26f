def solve(board)
  rows = board.size
  cols = board[0].size
  stack = []
  rows.times do |r|
    cols.times do |c|
      on_border = r == 0 || r == rows - 1 || c == 0 || c == cols - 1
      next unless on_border && board[r][c] == "O"

      board[r][c] = "S" # safe: connected to the border
      stack << [r, c]
    end
  end
  until stack.empty?
    y, x = stack.pop
    [[y + 1, x], [y - 1, x], [y, x + 1], [y, x - 1]].each do |ny, nx|
      next unless ny.between?(0, rows - 1) && nx.between?(0, cols - 1) && board[ny][nx] == "O"

      board[ny][nx] = "S"
      stack << [ny, nx]
    end
  end
  # Any "O" left was never reached from the border, so it is captured.
  board.each { |row| row.map! { |cell| cell == "S" ? "O" : "X" } }
  nil
end
