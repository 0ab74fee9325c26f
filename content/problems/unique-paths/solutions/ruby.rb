def unique_paths(m, n)
  moves = m + n - 2
  k = [m, n].min - 1
  # each step keeps a binomial coefficient, so the division is exact
  (1..k).reduce(1) { |paths, i| paths * (moves - k + i) / i }
end
