int countOrders(int n) {
    const long long MOD = 1000000007LL;
    long long count = 1;
    for (long long k = 2; k <= n; k++) {
        /* the k-th order fits into a schedule of k - 1 orders in k * (2k - 1) ways */
        count = count * (k * (2 * k - 1)) % MOD;
    }
    return (int)count;
}
