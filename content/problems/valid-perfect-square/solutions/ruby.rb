def is_perfect_square(num)
  x = num
  # Guesses fall from above and stop at the integer square root.
  x = (x + num / x) / 2 while x * x > num
  x * x == num
end
