def add_binary(a, b)
  bits = [] # the sum, lowest bit first
  i = a.size - 1
  j = b.size - 1
  carry = 0
  while i >= 0 || j >= 0 || carry.positive?
    total = carry
    if i >= 0
      total += a[i].to_i
      i -= 1
    end
    if j >= 0
      total += b[j].to_i
      j -= 1
    end
    carry, bit = total.divmod(2) # a column sums to at most 3, so the carry is 0 or 1
    bits << bit
  end
  bits.reverse.join
end
