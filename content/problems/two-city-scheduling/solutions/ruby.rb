def two_city_sched_cost(costs)
  n = costs.length / 2
  # the people for whom A saves the most over B go to A
  by_saving = costs.sort_by { |a, b| a - b }
  by_saving.each_with_index.sum { |(a, b), i| i < n ? a : b }
end
