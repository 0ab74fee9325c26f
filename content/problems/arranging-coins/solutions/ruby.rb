def arrange_coins(n)
  # (2k + 1)^2 <= 8n + 1; Integer.sqrt is exact, so no correction is needed.
  (Integer.sqrt(8 * n + 1) - 1) / 2
end
