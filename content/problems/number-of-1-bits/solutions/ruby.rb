def hamming_weight(n)
  # Count inside the word in parallel: pairs, nibbles, bytes, then the whole word.
  x = n - ((n >> 1) & 0x55555555)                 # counts of 2-bit fields
  x = (x & 0x33333333) + ((x >> 2) & 0x33333333)  # counts of 4-bit fields
  x = (x + (x >> 4)) & 0x0F0F0F0F                 # counts of bytes
  x += x >> 8                                     # the byte counts add up in the lowest byte
  x += x >> 16
  x & 0x3F
end
