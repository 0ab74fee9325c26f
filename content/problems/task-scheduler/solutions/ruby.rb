def least_interval(tasks, n)
  counts = tasks.tally.values
  most = counts.max
  tied = counts.count(most)
  # most - 1 full frames of n + 1 minutes, then a last frame of the tied types.
  [tasks.size, (most - 1) * (n + 1) + tied].max
end
