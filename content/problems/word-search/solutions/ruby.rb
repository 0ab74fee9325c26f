def exist(board, word)
  rows = board.length
  cols = board[0].length
  return false if word.length > rows * cols

  have = board.flatten.tally
  return false if word.chars.tally.any? { |ch, count| have.fetch(ch, 0) < count }

  # start from the rarer end; a path read backwards is still a path
  word = word.reverse if have[word[0]] > have[word[-1]]

  trace = lambda do |r, c, i|
    return true if i == word.length
    return false if r.negative? || r >= rows || c.negative? || c >= cols || board[r][c] != word[i]

    board[r][c] = '#' # on the path: matches no letter
    found = trace.call(r + 1, c, i + 1) || trace.call(r - 1, c, i + 1) ||
            trace.call(r, c + 1, i + 1) || trace.call(r, c - 1, i + 1)
    board[r][c] = word[i] # put the letter back
    found
  end

  (0...rows).any? { |r| (0...cols).any? { |c| trace.call(r, c, 0) } }
end
