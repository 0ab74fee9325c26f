object Solution {
  def reverseBits(n: Long): Long = {
    // Swap ever smaller halves: 16-bit halves, bytes, nibbles, bit pairs, single bits. The work happens on
    // the low 32 bits as an Int, where >>> shifts in zeros.
    var x = n.toInt
    x = (x >>> 16) | (x << 16)
    x = ((x & 0xFF00FF00) >>> 8) | ((x & 0x00FF00FF) << 8) // bytes in each half
    x = ((x & 0xF0F0F0F0) >>> 4) | ((x & 0x0F0F0F0F) << 4) // nibbles in each byte
    x = ((x & 0xCCCCCCCC) >>> 2) | ((x & 0x33333333) << 2) // bit pairs in each nibble
    x = ((x & 0xAAAAAAAA) >>> 1) | ((x & 0x55555555) << 1) // bits in each pair
    x & 0xFFFFFFFFL // read the 32 bits as unsigned
  }
}
