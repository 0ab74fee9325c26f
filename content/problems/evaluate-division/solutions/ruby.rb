def calc_equation(equations, values, queries)
  parent = {}
  weight = {} # weight[x] = x / parent[x]
  find = lambda do |x|
    p = parent[x]
    if p != x
      root = find.call(p)
      weight[x] *= weight[p] # now x / root
      parent[x] = root
    end
    parent[x]
  end

  equations.zip(values) do |(a, b), k|
    [a, b].each do |x|
      next if parent.key?(x)

      parent[x] = x
      weight[x] = 1.0
    end
    ra = find.call(a)
    rb = find.call(b)
    next if ra == rb

    parent[ra] = rb
    weight[ra] = k.to_f * weight[b] / weight[a] # ra / rb; to_f because values may be integers
  end

  queries.map do |c, d|
    if parent.key?(c) && parent.key?(d) && find.call(c) == find.call(d)
      weight[c] / weight[d]
    else
      -1.0
    end
  end
end
