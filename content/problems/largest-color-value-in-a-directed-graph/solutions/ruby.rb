def largest_path_value(colors, edges)
  n = colors.size
  out = Array.new(n) { [] }
  indegree = Array.new(n, 0)
  edges.each do |a, b|
    out[a] << b
    indegree[b] += 1
  end

  best = Array.new(n) { Array.new(26, 0) } # best[v][c]: most huts of colour c on a route ending at v
  queue = (0...n).select { |v| indegree[v].zero? }
  head = 0
  answer = 0
  while head < queue.size
    v = queue[head]
    head += 1
    row = best[v]
    own = colors.getbyte(v) - 97
    row[own] += 1
    answer = row[own] if row[own] > answer
    out[v].each do |w|
      target = best[w]
      26.times { |c| target[c] = row[c] if row[c] > target[c] }
      indegree[w] -= 1
      queue << w if indegree[w].zero?
    end
  end
  queue.size == n ? answer : -1 # huts on a loop are never queued
end
