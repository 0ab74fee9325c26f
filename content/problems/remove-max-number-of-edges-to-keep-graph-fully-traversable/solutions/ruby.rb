# Greedy with one union-find per company: shared roads first, then each company's private roads.
class UnionFind
  attr_reader :groups

  def initialize(n)
    @parent = (0..n).to_a
    @groups = n
  end

  def find(x)
    x = @parent[x] = @parent[@parent[x]] while @parent[x] != x
    x
  end

  def join(a, b)
    ra = find(a)
    rb = find(b)
    return false if ra == rb

    @parent[ra] = rb
    @groups -= 1
    true
  end
end

def max_num_edges_to_remove(n, edges)
  first = UnionFind.new(n)
  second = UnionFind.new(n)
  closable = 0
  edges.each do |kind, u, v|
    next unless kind == 3

    joined = [first.join(u, v), second.join(u, v)] # both joins must run
    closable += 1 if joined.none?
  end
  edges.each do |kind, u, v|
    closable += 1 if (kind == 1 && !first.join(u, v)) || (kind == 2 && !second.join(u, v))
  end
  first.groups == 1 && second.groups == 1 ? closable : -1
end
