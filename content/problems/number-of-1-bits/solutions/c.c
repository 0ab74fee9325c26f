int hammingWeight(int n) {
    /* Count inside the word in parallel: pairs, nibbles, bytes, then the whole word. Unsigned arithmetic
       keeps every shift logical. */
    uint32_t x = (uint32_t)n;
    x = x - ((x >> 1) & 0x55555555u);                 /* counts of 2-bit fields */
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u); /* counts of 4-bit fields */
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;                 /* counts of bytes */
    x += x >> 8;                                      /* the byte counts add up in the lowest byte */
    x += x >> 16;
    return (int)(x & 0x3F);
}
