int tribonacci(int n) {
    if (n == 0) return 0;
    if (n <= 2) return 1;
    int a = 0, b = 1, c = 1; /* the three latest terms, c being T(i) */
    for (int i = 3; i <= n; i++) {
        int next = a + b + c; /* stops at T(n): later terms pass 2^31 - 1 */
        a = b;
        b = c;
        c = next;
    }
    return c;
}
