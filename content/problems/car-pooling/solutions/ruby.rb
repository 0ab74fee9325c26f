def car_pooling(trips, capacity)
  change = Array.new(1001, 0) # change[k]: how the load changes at kilometre k
  trips.each do |passengers, from, to|
    change[from] += passengers
    change[to] -= passengers
  end
  load = 0
  change.all? { |delta| (load += delta) <= capacity }
end
