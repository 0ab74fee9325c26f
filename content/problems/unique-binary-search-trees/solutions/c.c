int numTrees(int n) {
    // The product before the division outgrows int, so it is kept in 64 bits.
    long long c = 1;
    for (int m = 0; m < n; m++) c = c * 2 * (2 * m + 1) / (m + 2);
    return (int)c;
}
