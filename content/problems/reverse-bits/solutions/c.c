uint32_t reverseBits(uint32_t n) {
    /* Swap ever smaller halves: 16-bit halves, bytes, nibbles, bit pairs, single bits. Unsigned arithmetic
       keeps every shift logical. */
    uint32_t x = (n >> 16) | (n << 16);
    x = ((x & 0xFF00FF00u) >> 8) | ((x & 0x00FF00FFu) << 8); /* bytes in each half */
    x = ((x & 0xF0F0F0F0u) >> 4) | ((x & 0x0F0F0F0Fu) << 4); /* nibbles in each byte */
    x = ((x & 0xCCCCCCCCu) >> 2) | ((x & 0x33333333u) << 2); /* bit pairs in each nibble */
    x = ((x & 0xAAAAAAAAu) >> 1) | ((x & 0x55555555u) << 1); /* bits in each pair */
    return x;
}
