MASK = 0xFFFFFFFF # Ruby integers never overflow, so keep 32 bits by hand

def get_sum(a, b)
  a &= MASK
  b &= MASK
  until b.zero?
    # the sum with every carry ignored, and the carries moved into the next column
    a, b = (a ^ b) & MASK, ((a & b) << 1) & MASK
  end
  # Bit 31 set means negative: flip the 32 bits and then every bit, which extends the sign without -.
  a[31].zero? ? a : ~(a ^ MASK)
end
