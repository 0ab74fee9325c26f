int* countBits(int n, int* returnSize) {
    int* bits = malloc((n + 1) * sizeof(int));
    bits[0] = 0;
    for (int i = 1; i <= n; i++) {
        bits[i] = bits[i >> 1] + (i & 1); /* the bits of i / 2, plus i's own lowest bit */
    }
    *returnSize = n + 1;
    return bits;
}
