def integer_break(n)
  return n - 1 if n <= 3 # the board must still be cut at least once

  product = 1
  while n > 4
    product *= 3 # a piece of 3 beats every other way to spend this length
    n -= 3
  end
  product * n # what is left is 2, 3 or 4 and stays whole
end
