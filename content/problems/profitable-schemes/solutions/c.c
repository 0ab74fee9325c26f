int profitableSchemes(int n, int minProfit, int* group, int groupSize, int* profit, int profitSize) {
    const int MOD = 1000000007;
    int width = minProfit + 1;
    // ways[m * width + p]: sets so far with at most m members raising at least p
    int* ways = calloc((size_t)(n + 1) * width, sizeof(int));
    for (int m = 0; m <= n; m++) ways[m * width] = 1;
    for (int j = 0; j < groupSize; j++) {
        int g = group[j], r = profit[j];
        // downwards: row m - g still holds the sets without this project
        for (int m = n; m >= g; m--) {
            for (int p = 0; p <= minProfit; p++) {
                int from = p > r ? p - r : 0;
                // two residues below 10^9 + 7 add up to less than 2^31
                ways[m * width + p] = (ways[m * width + p] + ways[(m - g) * width + from]) % MOD;
            }
        }
    }
    int answer = ways[n * width + minProfit];
    free(ways);
    return answer;
}
