int rearrangeSticks(int n, int k) {
    const long long MOD = 1000000007LL;
    // ways[j]: orders of the first i sticks with exactly j visible
    long long* ways = calloc(k + 1, sizeof(long long));
    ways[0] = 1;
    for (int i = 1; i <= n; i++) {
        // right to left, so ways[j - 1] and ways[j] still describe i - 1 sticks
        for (int j = i < k ? i : k; j >= 1; j--) {
            ways[j] = (ways[j - 1] + (long long)(i - 1) * ways[j]) % MOD;
        }
        ways[0] = 0; // at least one stick is always visible
    }
    int answer = (int)ways[k];
    free(ways);
    return answer;
}
