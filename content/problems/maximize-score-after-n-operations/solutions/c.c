/* Scores removing all tiles in pairs, where the pair taken in round r earns r times its gcd, and
   returns the best total. Masks are processed in increasing order, and every move only adds bits,
   so each mask's value is final before it is expanded. */
static int gcd(int a, int b) {
    while (b != 0) {
        int t = a % b;
        a = b;
        b = t;
    }
    return a;
}

int maxScore(int* nums, int numsSize) {
    int m = numsSize;
    int g[14][14];
    for (int i = 0; i < m; i++)
        for (int j = 0; j < m; j++) g[i][j] = gcd(nums[i], nums[j]);
    /* best[mask]: top score for removing exactly the tiles in mask, -1 if unreachable */
    int full = (1 << m) - 1;
    int* best = malloc(sizeof(int) * (full + 1));
    for (int k = 0; k <= full; k++) best[k] = -1;
    best[0] = 0;
    for (int mask = 0; mask <= full; mask++) {
        if (best[mask] < 0) continue;
        /* Four removed tiles mean two pairs are gone, so the next pair scores in round 3. */
        int round = __builtin_popcount(mask) / 2 + 1;
        for (int i = 0; i < m; i++) {
            if (mask >> i & 1) continue;
            for (int j = i + 1; j < m; j++) {
                if (mask >> j & 1) continue;
                int next = mask | 1 << i | 1 << j;
                int score = best[mask] + round * g[i][j];
                if (score > best[next]) best[next] = score;
            }
        }
    }
    int answer = best[full];
    free(best);
    return answer;
}
