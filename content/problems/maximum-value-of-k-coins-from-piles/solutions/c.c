int maxValueOfCoins(int** piles, int pilesSize, int* pilesColSize, int k) {
    // best[c]: most value from the stacks so far with c coins taken
    int* best = calloc(k + 1, sizeof(int));
    for (int i = 0; i < pilesSize; i++) {
        // downwards, so best[c - t] does not yet include this stack
        for (int c = k; c >= 1; c--) {
            int top = 0;
            int most = c < pilesColSize[i] ? c : pilesColSize[i];
            for (int t = 1; t <= most; t++) {
                top += piles[i][t - 1]; // value of the top t coins
                if (best[c - t] + top > best[c]) best[c] = best[c - t] + top;
            }
        }
    }
    int answer = best[k];
    free(best);
    return answer;
}
