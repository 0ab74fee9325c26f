def count_bits(n)
  bits = [0]
  # The bits of i / 2, plus i's own lowest bit.
  (1..n).each { |i| bits << bits[i >> 1] + (i & 1) }
  bits
end
