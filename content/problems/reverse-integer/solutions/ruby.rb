def reverse(x)
  # Ruby's % and / round toward minus infinity, so reverse |x| and put the sign back at the end.
  limit = x >= 0 ? 2**31 - 1 : 2**31 # the largest magnitude this sign allows
  rest = x.abs
  result = 0
  while rest.positive?
    rest, digit = rest.divmod(10)
    # result * 10 + digit must stay within limit: decide before computing it
    return 0 if result > limit / 10 || (result == limit / 10 && digit > limit % 10)

    result = result * 10 + digit
  end
  x >= 0 ? result : -result
end
