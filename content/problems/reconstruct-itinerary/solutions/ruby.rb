# Hierholzer's algorithm: walk the smallest unused ticket; an airport with none left is written to the route,
# which therefore comes out backwards.
def find_itinerary(tickets)
  leaving = Hash.new { |h, k| h[k] = [] }
  tickets.sort.reverse_each { |src, dst| leaving[src] << dst } # pop gives the smallest destination
  route = []
  stack = ["JFK"]
  until stack.empty?
    dests = leaving[stack.last]
    if dests.empty?
      route << stack.pop
    else
      stack << dests.pop
    end
  end
  route.reverse
end
