int uniquePaths(int m, int n) {
    int moves = m + n - 2;
    int k = (m < n ? m : n) - 1;
    long long paths = 1; /* the product passes 2^31 before the division */
    for (int i = 1; i <= k; i++) {
        /* paths is a binomial coefficient at every step, so the division is exact */
        paths = paths * (moves - k + i) / i;
    }
    return (int)paths;
}
