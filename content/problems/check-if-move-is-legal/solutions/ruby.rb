DIRECTIONS = [[-1, -1], [-1, 0], [-1, 1], [0, -1], [0, 1], [1, -1], [1, 0], [1, 1]].freeze

def check_move(board, r_move, c_move, color)
  opponent = color == 'W' ? 'B' : 'W'
  inside = ->(r, c) { r.between?(0, 7) && c.between?(0, 7) }
  DIRECTIONS.any? do |dr, dc|
    r = r_move + dr
    c = c_move + dc
    stepped = 0
    while inside.(r, c) && board[r][c] == opponent
      r += dr
      c += dc
      stepped += 1
    end
    # The first square that is not the opponent's must be ours, after at least one of theirs.
    stepped.positive? && inside.(r, c) && board[r][c] == color
  end
end
