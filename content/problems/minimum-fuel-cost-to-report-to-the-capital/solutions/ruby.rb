def minimum_fuel_cost(roads, seats)
  n = roads.size + 1
  graph = Array.new(n) { [] }
  roads.each do |a, b|
    graph[a] << b
    graph[b] << a
  end

  # Breadth-first order: every town appears after its parent.
  parent = Array.new(n, -1)
  order = [0]
  order.each do |town|
    graph[town].each do |nxt|
      next if nxt == parent[town]

      parent[nxt] = town
      order << nxt
    end
  end

  people = Array.new(n, 1)
  fuel = 0
  order.drop(1).reverse_each do |town|
    fuel += (people[town] + seats - 1) / seats
    people[parent[town]] += people[town]
  end
  fuel
end
