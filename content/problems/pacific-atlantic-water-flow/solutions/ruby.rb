def pacific_atlantic(heights)
  rows = heights.size
  cols = heights[0].size

  climb = lambda do |starts|
    reached = Array.new(rows) { Array.new(cols, false) }
    starts.each { |r, c| reached[r][c] = true }
    queue = starts.dup
    head = 0
    while head < queue.size
      r, c = queue[head]
      head += 1
      [[r + 1, c], [r - 1, c], [r, c + 1], [r, c - 1]].each do |nr, nc|
        next unless nr.between?(0, rows - 1) && nc.between?(0, cols - 1)
        # Against the flow: only squares at least as high can drain into (r, c).
        next if reached[nr][nc] || heights[nr][nc] < heights[r][c]

        reached[nr][nc] = true
        queue << [nr, nc]
      end
    end
    reached
  end

  pacific = climb.call((0...cols).map { |c| [0, c] } + (1...rows).map { |r| [r, 0] })
  atlantic = climb.call((0...cols).map { |c| [rows - 1, c] } + (0...rows - 1).map { |r| [r, cols - 1] })
  (0...rows).to_a.product((0...cols).to_a).select { |r, c| pacific[r][c] && atlantic[r][c] }
end
