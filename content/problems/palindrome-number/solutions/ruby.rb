# @param {Integer} x
# @return {Boolean}
def is_palindrome(x)
  # negatives and numbers ending in 0 (other than 0) cannot read the same backwards
  return false if x.negative? || (x % 10 == 0 && x != 0)

  reversed_half = 0
  while x > reversed_half
    x, digit = x.divmod(10)
    reversed_half = reversed_half * 10 + digit
  end
  # an odd digit count leaves the middle digit at the end of reversed_half
  x == reversed_half || x == reversed_half / 10
end
