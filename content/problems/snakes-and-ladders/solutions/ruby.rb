def snakes_and_ladders(board)
  n = board.size
  last = n * n
  # jump[s] is the cell of square s: rows read from the bottom, every second one right to left.
  jump = [0]
  board.reverse.each_with_index { |row, i| jump.concat(i.even? ? row : row.reverse) }
  moves = Array.new(last + 1, -1)
  moves[1] = 0
  queue = [1]
  head = 0
  while head < queue.size
    s = queue[head]
    head += 1
    return moves[s] if s == last

    (s + 1..[s + 6, last].min).each do |t|
      # One jump at most: the move ends where the snake or ladder on t leads.
      dest = jump[t] == -1 ? t : jump[t]
      next unless moves[dest] == -1

      moves[dest] = moves[s] + 1
      queue << dest
    end
  end
  -1
end
