def check_if_prerequisite(num_courses, prerequisites, queries)
  later = Array.new(num_courses) { [] }
  prerequisites.each { |a, b| later[a] << b }
  reach = Array.new(num_courses) do |s|
    row = Array.new(num_courses, false) # row[c]: can s reach c?
    queue = [s]
    head = 0
    while head < queue.size
      later[queue[head]].each do |nxt|
        next if row[nxt]

        row[nxt] = true
        queue << nxt
      end
      head += 1
    end
    row
  end
  queries.map { |u, v| reach[u][v] }
end
