def min_eating_speed(piles, h)
  # Finishing in time is false for slow rates and true from the answer on,
  # so bsearch returns the first rate in 1..max(piles) that finishes.
  (1..piles.max).bsearch { |k| piles.sum { |p| (p + k - 1) / k } <= h }
end
