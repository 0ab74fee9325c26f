/**
 * @param {number} n
 * @return {number}
 */
function reverseBits(n) {
  // Swap ever smaller halves: 16-bit halves, then bytes, nibbles, pairs and single bits.
  // `>>> 0` keeps each step an unsigned 32-bit value.
  n = ((n >>> 16) | (n << 16)) >>> 0;
  n = (((n & 0xff00ff00) >>> 8) | ((n & 0x00ff00ff) << 8)) >>> 0;
  n = (((n & 0xf0f0f0f0) >>> 4) | ((n & 0x0f0f0f0f) << 4)) >>> 0;
  n = (((n & 0xcccccccc) >>> 2) | ((n & 0x33333333) << 2)) >>> 0;
  n = (((n & 0xaaaaaaaa) >>> 1) | ((n & 0x55555555) << 1)) >>> 0;
  return n;
}
