def mincost_tickets(days, costs)
  last = days.last
  trip = Array.new(last + 1, false)
  days.each { |d| trip[d] = true }
  spent = Array.new(last + 1, 0) # spent[d]: cheapest cover of all trips on days 1..d
  (1..last).each do |d|
    spent[d] =
      if trip[d]
        # the pass bought last covers day d and reaches back 1, 7 or 30 days
        [spent[d - 1] + costs[0], spent[[0, d - 7].max] + costs[1], spent[[0, d - 30].max] + costs[2]].min
      else
        spent[d - 1]
      end
  end
  spent[last]
end
