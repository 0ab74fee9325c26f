def min_cost(costs)
  # cheapest painting so far ending in red, green and blue
  costs.reduce([0, 0, 0]) do |(red, green, blue), (r, g, b)|
    [r + [green, blue].min, g + [red, blue].min, b + [red, green].min]
  end.min
end
