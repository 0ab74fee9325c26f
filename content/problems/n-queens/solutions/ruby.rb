def solve_n_queens(n)
  full = (1 << n) - 1
  boards = []
  queen_col = []

  place = lambda do |cols, down_right, down_left|
    if cols == full
      boards << queen_col.map { |c| "." * c + "Q" + "." * (n - c - 1) }
      return
    end
    free = full & ~(cols | down_right | down_left)
    while free != 0
      bit = free & -free # the lowest free column
      free ^= bit
      queen_col.push(bit.bit_length - 1)
      # Diagonal attacks move one column further with every row.
      place.call(cols | bit, ((down_right | bit) << 1) & full, (down_left | bit) >> 1)
      queen_col.pop
    end
  end

  place.call(0, 0, 0)
  boards
end
