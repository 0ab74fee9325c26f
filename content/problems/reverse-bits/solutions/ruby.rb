def reverse_bits(n)
  # Swap ever smaller halves: 16-bit halves, bytes, nibbles, bit pairs, single bits. Ruby integers grow,
  # so the first step cuts the value back to 32 bits.
  x = ((n >> 16) | (n << 16)) & 0xFFFFFFFF
  x = ((x & 0xFF00FF00) >> 8) | ((x & 0x00FF00FF) << 8) # bytes in each half
  x = ((x & 0xF0F0F0F0) >> 4) | ((x & 0x0F0F0F0F) << 4) # nibbles in each byte
  x = ((x & 0xCCCCCCCC) >> 2) | ((x & 0x33333333) << 2) # bit pairs in each nibble
  ((x & 0xAAAAAAAA) >> 1) | ((x & 0x55555555) << 1)     # bits in each pair
end
