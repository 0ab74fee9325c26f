int stoneGameII(int* piles, int pilesSize) {
    int n = pilesSize;
    // best[i * (n + 1) + m]: the most stones the player to move collects from piles i.. with M = m
    int* best = calloc((size_t)(n + 1) * (n + 1), sizeof(int));
    int rest = 0; // stones in piles i..n-1
    for (int i = n - 1; i >= 0; i--) {
        rest += piles[i];
        for (int m = 1; m <= n; m++) {
            if (i + 2 * m >= n) {
                best[i * (n + 1) + m] = rest; // everything left can be taken now
                continue;
            }
            int opponentLeast = INT_MAX;
            for (int x = 1; x <= 2 * m; x++) {
                int next = x > m ? x : m;
                if (next > n) next = n;
                int value = best[(i + x) * (n + 1) + next];
                if (value < opponentLeast) opponentLeast = value;
            }
            best[i * (n + 1) + m] = rest - opponentLeast;
        }
    }
    int answer = best[1];
    free(best);
    return answer;
}
