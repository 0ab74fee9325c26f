EMPTY_ROOM = 2_147_483_647

def walls_and_gates(rooms)
  rows = rooms.size
  cols = rooms[0].size
  queue = []
  rooms.each_with_index do |row, r|
    row.each_with_index { |cell, c| queue << [r, c] if cell == 0 }
  end
  head = 0
  while head < queue.size
    r, c = queue[head]
    head += 1
    [[r + 1, c], [r - 1, c], [r, c + 1], [r, c - 1]].each do |nr, nc|
      # Only untouched rooms: a room's first number comes from its nearest gate.
      next unless nr.between?(0, rows - 1) && nc.between?(0, cols - 1) && rooms[nr][nc] == EMPTY_ROOM

      rooms[nr][nc] = rooms[r][c] + 1
      queue << [nr, nc]
    end
  end
  nil
end
