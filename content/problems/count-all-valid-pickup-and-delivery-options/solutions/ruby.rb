def count_orders(n)
  mod = 1_000_000_007
  # the k-th order fits into a schedule of k - 1 orders in k * (2k - 1) ways
  (2..n).reduce(1) { |count, k| count * k * (2 * k - 1) % mod }
end
