def total_n_queens(n)
  full = (1 << n) - 1

  count = lambda do |cols, down_right, down_left|
    return 1 if cols == full

    ways = 0
    free = full & ~(cols | down_right | down_left)
    while free != 0
      bit = free & -free # the lowest free column
      free ^= bit
      # Diagonal attacks move one column further with every row.
      ways += count.call(cols | bit, ((down_right | bit) << 1) & full, (down_left | bit) >> 1)
    end
    ways
  end

  from_top = lambda do |col|
    bit = 1 << col
    count.call(bit, (bit << 1) & full, bit >> 1)
  end

  # A mirrored placement starts in the mirrored column, so the left half counts twice.
  total = 2 * (0...n / 2).sum { |col| from_top.call(col) }
  total += from_top.call(n / 2) if n.odd?
  total
end
