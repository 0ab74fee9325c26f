# @param {Float} x
# @param {Integer} n
# @return {Float}
def my_pow(x, n)
  if n.negative?
    x = 1.0 / x
    n = -n
  end
  result = 1.0
  while n > 0
    result *= x if n.odd? # this bit's power of x belongs to the product
    x *= x
    n >>= 1
  end
  result
end
