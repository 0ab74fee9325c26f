def tribonacci(n)
  return 0 if n.zero?
  return 1 if n <= 2

  a, b, c = 0, 1, 1 # the three latest terms, c being T(i)
  (n - 2).times { a, b, c = b, c, a + b + c }
  c
end
