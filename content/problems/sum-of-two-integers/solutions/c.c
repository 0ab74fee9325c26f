int getSum(int a, int b) {
    /* Unsigned, because shifting a negative int left is undefined in C. */
    uint32_t x = (uint32_t)a, y = (uint32_t)b;
    while (y != 0) {
        uint32_t carry = (x & y) << 1; /* columns that carry, moved into the next column */
        x ^= y;                        /* the sum with every carry ignored */
        y = carry;
    }
    return (int32_t)x;
}
