# Dijkstra where a route costs its steepest step; Ruby has no heap in its standard library, so a small one is kept here.
def minimum_effort_path(heights)
  rows = heights.size
  cols = heights[0].size
  effort = Array.new(rows) { Array.new(cols, Float::INFINITY) }
  effort[0][0] = 0

  heap = [[0, 0, 0]] # [effort, row, column]
  push = lambda do |item|
    heap << item
    i = heap.size - 1
    while i > 0 && heap[(i - 1) / 2][0] > heap[i][0]
      heap[(i - 1) / 2], heap[i] = heap[i], heap[(i - 1) / 2]
      i = (i - 1) / 2
    end
  end
  pop = lambda do
    top = heap[0]
    last = heap.pop
    unless heap.empty?
      heap[0] = last
      i = 0
      loop do
        m = i
        [2 * i + 1, 2 * i + 2].each { |ch| m = ch if ch < heap.size && heap[ch][0] < heap[m][0] }
        break if m == i
        heap[m], heap[i] = heap[i], heap[m]
        i = m
      end
    end
    top
  end

  until heap.empty?
    e, r, c = pop.call
    return e if r == rows - 1 && c == cols - 1
    next if e > effort[r][c] # a better route to this square was already handled
    [[r + 1, c], [r - 1, c], [r, c + 1], [r, c - 1]].each do |nr, nc|
      next unless nr.between?(0, rows - 1) && nc.between?(0, cols - 1)
      nxt = [e, (heights[nr][nc] - heights[r][c]).abs].max
      if nxt < effort[nr][nc]
        effort[nr][nc] = nxt
        push.call([nxt, nr, nc])
      end
    end
  end
  0
end
