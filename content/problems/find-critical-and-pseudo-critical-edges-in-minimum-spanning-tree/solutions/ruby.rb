# Weight class by weight class: a candidate edge (its ends not yet joined by lighter edges) is critical when it
# is a bridge among its class's candidates, with each group of lighter-joined offices as one node.
def find_critical_and_pseudo_critical_edges(n, edges)
  parent = (0...n).to_a
  find = lambda do |x|
    x = parent[x] = parent[parent[x]] while parent[x] != x
    x
  end
  critical = []
  pseudo = []
  edges.each_index.sort_by { |i| [edges[i][2], i] }.chunk_while { |a, b| edges[a][2] == edges[b][2] }.each do |klass|
    candidates = klass.map { |e| [e, find.call(edges[e][0]), find.call(edges[e][1])] }.reject { |_, a, b| a == b }
    adj = Hash.new { |h, k| h[k] = [] }
    candidates.each do |e, a, b|
      adj[a] << [b, e]
      adj[b] << [a, e]
    end
    disc = {}
    low = {}
    bridges = {}
    timer = 0
    # Tarjan's bridge search, at most n groups deep; `via` is the edge index we arrived by.
    dfs = lambda do |u, via|
      disc[u] = low[u] = (timer += 1)
      adj[u].each do |v, e|
        next if e == via # a parallel edge is a real second route, so skip by index
        if disc.key?(v)
          low[u] = [low[u], disc[v]].min
        else
          dfs.call(v, e)
          low[u] = [low[u], low[v]].min
          bridges[e] = true if low[v] > disc[u]
        end
      end
    end
    candidates.each { |_, a, _| dfs.call(a, -1) unless disc.key?(a) }
    candidates.each { |e, _, _| (bridges[e] ? critical : pseudo) << e }
    candidates.each { |_, a, b| parent[find.call(a)] = find.call(b) }
  end
  [critical, pseudo]
end
