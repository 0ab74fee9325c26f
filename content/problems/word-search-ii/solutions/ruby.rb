def find_words(board, words)
  # A node is a hash from letter to child node; the key :word holds the word that ends there, until it is found.
  root = {}
  words.each do |word|
    node = word.each_char.reduce(root) { |current, letter| current[letter] ||= {} }
    node[:word] = word
  end

  rows = board.length
  cols = board[0].length
  found = []
  explore = lambda do |r, c, parent|
    letter = board[r][c]
    node = parent[letter]
    found << node.delete(:word) if node.key?(:word) # report each word once
    board[r][c] = "#" # used on the current path
    [[r + 1, c], [r - 1, c], [r, c + 1], [r, c - 1]].each do |nr, nc|
      next unless nr.between?(0, rows - 1) && nc.between?(0, cols - 1)

      explore.call(nr, nc, node) if node.key?(board[nr][nc])
    end
    board[r][c] = letter
    parent.delete(letter) if node.empty? # nothing left to find below this node
  end

  rows.times do |r|
    cols.times do |c|
      explore.call(r, c, root) if root.key?(board[r][c])
    end
  end
  found
end
