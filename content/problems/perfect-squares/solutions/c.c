static bool isSquare(int m) {
    int r = (int)sqrt((double)m);
    while (r * r > m) r--; /* the float root is only a first guess */
    while ((r + 1) * (r + 1) <= m) r++;
    return r * r == m;
}

int numSquares(int n) {
    if (isSquare(n)) return 1;
    int m = n;
    while (m % 4 == 0) m /= 4;
    if (m % 8 == 7) return 4; /* exactly the numbers that need four squares */
    for (int k = 1; k * k <= n; k++) {
        if (isSquare(n - k * k)) return 2;
    }
    return 3;
}
