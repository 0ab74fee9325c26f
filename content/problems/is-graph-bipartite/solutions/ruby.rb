def is_bipartite(graph)
  team = Array.new(graph.size, -1) # -1 means not placed yet
  graph.each_index do |start|
    next unless team[start] == -1

    team[start] = 0 # a new part: either team will do
    queue = [start]
    until queue.empty?
      u = queue.shift
      graph[u].each do |v|
        if team[v] == -1
          team[v] = 1 - team[u] # forced: the other team
          queue << v
        elsif team[v] == team[u]
          return false
        end
      end
    end
  end
  true
end
