def my_sqrt(x)
  g = x
  # Guesses fall from above and stop at floor(sqrt(x)).
  g = (g + x / g) / 2 while g * g > x
  g
end
