static int countFrom(int cols, int downRight, int downLeft, int full) {
    if (cols == full) return 1;
    int ways = 0;
    int freeCols = full & ~(cols | downRight | downLeft);
    while (freeCols) {
        int bit = freeCols & -freeCols; // the lowest free column
        freeCols ^= bit;
        // Diagonal attacks move one column further with every row.
        ways += countFrom(cols | bit, ((downRight | bit) << 1) & full, (downLeft | bit) >> 1, full);
    }
    return ways;
}

static int fromTop(int col, int full) {
    int bit = 1 << col;
    return countFrom(bit, (bit << 1) & full, bit >> 1, full);
}

int totalNQueens(int n) {
    int full = (1 << n) - 1;
    int half = 0;
    for (int col = 0; col < n / 2; col++) half += fromTop(col, full);
    // A mirrored placement starts in the mirrored column, so the left half counts twice.
    int total = 2 * half;
    if (n % 2 == 1) total += fromTop(n / 2, full);
    return total;
}
