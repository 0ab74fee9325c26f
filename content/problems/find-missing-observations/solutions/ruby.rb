def missing_rolls(rolls, mean, n)
  missing = mean * (n + rolls.length) - rolls.sum
  return [] unless missing.between?(n, 6 * n)

  base, extra = missing.divmod(n)
  [base + 1] * extra + [base] * (n - extra)
end
