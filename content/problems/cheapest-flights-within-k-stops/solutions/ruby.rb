# Bellman-Ford cut off after k + 1 rounds: after round i, cost[c] is the cheapest trip with at most i flights.
def find_cheapest_price(n, flights, src, dst, k)
  cost = Array.new(n, Float::INFINITY)
  cost[src] = 0
  (k + 1).times do
    previous = cost.dup # this round extends trips of the last round only
    flights.each do |a, b, p|
      cost[b] = previous[a] + p if previous[a] + p < cost[b]
    end
  end
  cost[dst] == Float::INFINITY ? -1 : cost[dst]
end
