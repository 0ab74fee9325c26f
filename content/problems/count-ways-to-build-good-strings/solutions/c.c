int countGoodStrings(int low, int high, int zero, int one) {
    const long long MOD = 1000000007LL;
    long long* ways = calloc(high + 1, sizeof(long long)); /* ways[L]: strings of exactly length L */
    ways[0] = 1;
    long long answer = 0;
    for (int length = 1; length <= high; length++) {
        /* the last block is zeros or ones, and the two never give the same string */
        if (length >= zero) ways[length] += ways[length - zero];
        if (length >= one) ways[length] += ways[length - one];
        ways[length] %= MOD;
        if (length >= low) answer = (answer + ways[length]) % MOD;
    }
    free(ways);
    return (int)answer;
}
