def num_squares(n)
  square = ->(m) { Integer.sqrt(m)**2 == m }
  return 1 if square.call(n)

  m = n
  m /= 4 while (m % 4).zero?
  return 4 if m % 8 == 7 # exactly the numbers that need four squares
  return 2 if (1..Integer.sqrt(n)).any? { |k| square.call(n - k * k) }

  3
end
