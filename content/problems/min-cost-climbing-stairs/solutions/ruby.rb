def min_cost_climbing_stairs(cost)
  # cheapest toll from positions i + 1 and i + 2 to the platform
  next1, next2 = cost.reverse_each.reduce([0, 0]) do |(n1, n2), price|
    [price + [n1, n2].min, n1]
  end
  [next1, next2].min # begin on step 0 or on step 1
end
