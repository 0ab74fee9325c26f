# Union-find by rising altitude: after joining every lookout of altitude v to its neighbours that are not
# higher, k lookouts of altitude v sharing a root make k * (k + 1) / 2 scenic walks.
def number_of_good_paths(vals, edges)
  n = vals.size
  adj = Array.new(n) { [] }
  edges.each do |a, b|
    adj[a] << b
    adj[b] << a
  end
  parent = (0...n).to_a
  find = lambda do |x|
    x = parent[x] = parent[parent[x]] while parent[x] != x
    x
  end
  (0...n).group_by { |i| vals[i] }.sort.sum do |_, level|
    level.each do |u|
      adj[u].each { |w| parent[find.call(u)] = find.call(w) if vals[w] <= vals[u] }
    end
    level.map { |u| find.call(u) }.tally.values.sum { |k| k * (k + 1) / 2 }
  end
end
